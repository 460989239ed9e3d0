// The play-script reader on any text: it may refuse a line only with bad input, naming the line in one
// escaped, bounded message; nothing else may escape it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Extensions.h"
#include "app/PlayScript.h"
#include "app/ScriptError.h"
#include "content/Content.h"
#include "engine/Debug.h"
#include "fuzz/FuzzChecks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::logEnabled = false;
    content::RegisterScenes();  // "wait-until scene" checks its scene name against the build order
    app::Extensions::RegisterAll();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const app::PlayScript script = app::PlayScript::Parse(text, "fuzz.play");
        for (const auto& line : script.lines())
            if (!line.step) fuzz::Fail("a parsed line without a step");
    } catch (const app::ScriptError& e) {
        if (e.code() != app::ExitCode::BadInput) fuzz::Fail("a parse error that is not bad input");
        const std::string message = e.what();
        fuzz::RequireEscaped(message, "play script");
        if (message.find('\n') != std::string::npos)
            fuzz::Fail("a message of more than one line: " + message);
        if (message.size() > 2000) fuzz::Fail("a message of " + std::to_string(message.size()) + " bytes");
    }
    return 0;
}
