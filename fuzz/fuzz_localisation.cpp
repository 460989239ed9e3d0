// The localisation table reader on any table, then a translation there and back: the only error it may
// raise is the table's column-count check, and the way back restores every text.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "classic/data/Dil.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "fuzz/FuzzChecks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::logEnabled = false;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    engine::Engine::Get().Reset();
    engine::PlayerPrefs::OpenInMemory();
    engine::Scene& scene = engine::SceneManager::CreateScene("Fuzz");
    const std::vector<std::string> authored = {"Play", "Play Game", "Settings", ""};
    std::vector<engine::Text*> texts;
    for (const std::string& text : authored) {
        engine::Text* t = scene.CreateObject("Text").AddComponent<engine::Text>();
        t->text = text;
        t->fontSize = 30;
        texts.push_back(t);
    }
    auto* dil = scene.CreateObject("Dil").AddComponent<classic::Dil>();
    dil->csvFile.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        dil->ProcessCSV();
    } catch (const std::runtime_error&) {
        return 0;  // a row of another column count: the one error the table may raise
    }
    dil->SetLang(data[0] % 4);
    dil->UpdateTextsBack();
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i]->text != authored[i]) fuzz::Fail("a text did not come back: " + texts[i]->text);
    engine::Engine::Get().Reset();
    return 0;
}
