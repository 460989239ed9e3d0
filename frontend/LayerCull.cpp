/*
 * Start picks one of three distance rows by the device's memory and hands the camera a full table
 * built from it. Without a camera on the object nothing happens.
 */
#include "frontend/LayerCull.h"

#include <array>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"

namespace frontend {

namespace {

constexpr int kFirstLayer = 13;
using Row = std::array<float, 5>;  // layers 13 to 17
constexpr Row kLarge = {120.0f, 150.0f, 250.0f, 300.0f, 100.0f};
constexpr Row kMedium = {50.0f, 50.0f, 150.0f, 250.0f, 50.0f};
constexpr Row kSmall = {30.0f, 30.0f, 100.0f, 200.0f, 30.0f};

}  // namespace

void LayerCull::Methods(engine::MethodTable<LayerCull>&) {}

std::vector<float> LayerCull::DistancesFor(int memoryMegabytes) {
    // The limits are whole megabytes: 4001 takes the large row, 4000 and 3001 the medium one, 3000
    // the small one.
    const Row& row = memoryMegabytes >= 4001 ? kLarge : memoryMegabytes >= 3001 ? kMedium : kSmall;
    std::vector<float> distances(engine::Camera::kLayerCount, 0.0f);
    // Entry 0 goes to layer 13 and entry 4 to layer 17.
    for (std::size_t i = 0; i < row.size(); ++i) distances[kFirstLayer + i] = row[i];
    return distances;
}

void LayerCull::Start() {
    if (auto* camera = GetComponent<engine::Camera>())
        camera->SetLayerCullDistances(DistancesFor(engine::Application::systemMemorySize));
}

}  // namespace frontend
