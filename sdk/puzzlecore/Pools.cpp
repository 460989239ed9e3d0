/*
 * Owns the pools in one static list, while callers hold plain pointers to them. Delete, Release
 * and Clear end a pool's life, and a pointer kept beyond that dangles; only Delete destroys the
 * copies too.
 */
#include "sdk/puzzlecore/Pools.h"

#include <algorithm>

#include "engine/Statics.h"

namespace sdk {

namespace {

const bool kResetRegistered = engine::Statics::Register([] { Pools::Clear(); });

}  // namespace

// Built on first use, so it does not depend on the order in which static objects are initialised.
std::vector<std::unique_ptr<Pool>>& Pools::List() {
    static std::vector<std::unique_ptr<Pool>> pools;
    return pools;
}

Pool* Pools::Create(const std::string& name, engine::Prefab prefab, int size) {
    List().push_back(std::make_unique<Pool>(name, std::move(prefab), size));
    // The pointer stays valid as the list grows, since only the unique_ptr moves.
    return List().back().get();
}

Pool* Pools::Find(const std::string& name) {
    for (const auto& pool : List())
        if (pool->name() == name) return pool.get();
    return nullptr;
}

void Pools::Delete(Pool* pool) {
    auto& list = List();
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == pool; });
    if (it == list.end()) return;
    (*it)->DestroyAll();
    list.erase(it);
}

void Pools::Release(Pool* pool) {
    std::erase_if(List(), [&](const auto& p) { return p.get() == pool; });
}

void Pools::Clear() {
    List().clear();
}

int Pools::Count() {
    return static_cast<int>(List().size());
}

}  // namespace sdk
