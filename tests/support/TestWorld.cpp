#include "tests/support/TestWorld.h"

#include "engine/PlayerPrefs.h"

namespace testing_support {

TestWorld::TestWorld() {
    engine::Engine::Get().Reset();
    engine::Debug::Reset();
    engine::Debug::StartCapture();
    engine::Transcript::Reset();
    engine::Transcript::StartCapture();
    engine::PlayerPrefs::Reset();  // an empty in-memory store, no write observer
    engine::SceneManager::CreateScene("Test");
}

TestWorld::~TestWorld() {
    engine::Engine::Get().Reset();
    engine::PlayerPrefs::Reset();
    engine::Debug::Reset();
    engine::Transcript::Reset();
}

engine::GameObject& TestWorld::Create(const std::string& name, engine::GameObject* parent) {
    return scene().CreateObject(name, parent);
}

}  // namespace testing_support
