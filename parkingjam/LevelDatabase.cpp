#include "parkingjam/LevelDatabase.h"

namespace parkingjam {

namespace {

template <class T>
T* At(const std::vector<std::shared_ptr<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

}  // namespace

Level* LevelDatabase::GetLevel(int index) const {
    return At(levels, index);
}
Obstacle* LevelDatabase::GetObstacle(int index) const {
    return At(obstacles, index);
}
MovableObject* LevelDatabase::GetMovableObject(int index) const {
    return At(movableObjects, index);
}

}  // namespace parkingjam
