#include "app/GameLoop.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <limits>
#include <optional>
#include <thread>

#include "app/Background.h"
#include "app/CommandLine.h"
#include "app/InputEcho.h"
#include "app/PlayScript.h"
#include "app/RunTranscript.h"
#include "app/ScriptError.h"
#include "app/ScriptRunner.h"
#include "content/Content.h"
#include "content/services/AdsManagerContent.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/time/Clock.h"
#include "engine/web/WebRequest.h"
#include "sdk/attribution/AttributionSimulator.h"
#include "sdk/firebase/FirebaseAnalytics.h"

namespace app {

namespace {

volatile std::sig_atomic_t stopRequested = 0;

extern "C" void RequestStop(int) {
    stopRequested = 1;
}

// Ctrl-C and a polite kill end the run between frames or between script lines, so that the quit notices
// still go out.
class StopSignals {
public:
    StopSignals() {
        stopRequested = 0;
        struct sigaction action {};
        action.sa_handler = RequestStop;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &oldInt_);
        sigaction(SIGTERM, &action, &oldTerm_);
    }
    ~StopSignals() {
        sigaction(SIGINT, &oldInt_, nullptr);
        sigaction(SIGTERM, &oldTerm_, nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    struct sigaction oldInt_ {};
    struct sigaction oldTerm_ {};
};

// The way every run ends once the store is open, whatever ended it.
class Shutdown {
public:
    Shutdown() = default;
    ~Shutdown() {
        try {
            engine::Application::isQuitting = true;
            engine::Engine::Get().SendApplicationQuit();
            // Behaviours may still write in OnDisable and OnDestroy; those writes belong in the store too.
            engine::SceneManager::UnloadAll();
            engine::PlayerPrefs::Save();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "parking-game: while shutting down: %s\n", e.what());
        }
        engine::PlayerPrefs::Close();
    }
    Shutdown(const Shutdown&) = delete;
    Shutdown& operator=(const Shutdown&) = delete;
};

void Report(const std::string& message) {
    std::fflush(stdout);  // the transcript so far comes first
    const std::string line = InputEcho::Message(message);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

}  // namespace

GameLoop::GameLoop(RunOptions options) : options_(std::move(options)) {}

ExitCode GameLoop::Run() {
    try {
        return Play();
    } catch (const ScriptError& e) {
        Report(std::string("parking-game: ") + e.what());
        return e.code();
    } catch (const std::exception& e) {
        Report(std::string("parking-game: unexpected error: ") + e.what());
        return ExitCode::Failure;
    } catch (...) {
        // Caught, not left to terminate, so that unwinding closes the store and sends the quit notices.
        Report("parking-game: unexpected error: an exception of unknown type");
        return ExitCode::Failure;
    }
}

ExitCode GameLoop::Play() {
    content::RegisterScenes();
    std::optional<ScriptRunner> runner;
    if (!options_.script.empty()) {
        try {
            runner.emplace(PlayScript::Load(options_.script));
        } catch (const ScriptError& e) {
            Report(e.what());  // already "FILE:LINE: ...", as a compiler would say it
            return e.code();
        }
        // A signal is seen between lines too, not only between frames.
        runner->StopWhen([] { return stopRequested != 0; });
    }
    std::string firstScene = options_.scene;
    if (firstScene.empty()) {
        firstScene = engine::SceneManager::NameOfBuildIndex(0);
        if (firstScene.empty()) throw ScriptError(ExitCode::Failure, "the build order has no scenes");
    } else if (engine::SceneManager::BuildIndexOf(firstScene) < 0) {
        std::string known;
        for (int i = 0; i < engine::SceneManager::sceneCountInBuildSettings(); ++i)
            known += (known.empty() ? "" : ", ") + engine::SceneManager::NameOfBuildIndex(i);
        throw ScriptError::BadInput("unknown scene '" + InputEcho::Text(firstScene) + "' (scenes: " + known +
                                    ")");
    }
    if (options_.dataDir.empty())
        throw ScriptError::BadInput("no data folder: HOME is not set; give --data-dir");
    std::error_code error;
    if (std::filesystem::exists(options_.dataDir, error) &&
        !std::filesystem::is_directory(options_.dataDir, error))
        throw ScriptError::BadInput("cannot use the data folder " + options_.dataDir.string() +
                                    ": it is not a folder");
    std::filesystem::create_directories(options_.dataDir, error);
    if (error || !std::filesystem::is_directory(options_.dataDir, error))
        throw ScriptError::BadInput("cannot use the data folder " + options_.dataDir.string() +
                                    (error ? ": " + error.message() : ": not a folder"));

    engine::Engine& engine = engine::Engine::Get();
    engine.frameTime = static_cast<float>(1.0 / options_.frameRate);
    if (options_.seed) engine::Random::InitState(*options_.seed);
    if (options_.clock)
        engine::Clock::SetNow(*options_.clock);
    else
        engine::Clock::UseSystemTime();
    engine::Application::persistentDataPath = options_.dataDir;

    RunTranscript transcript(options_.quiet, runner.has_value());
    // A run on a store it cannot write would look saved and lose everything: refuse it before the game
    // starts.
    const std::filesystem::path store = options_.dataDir / "prefs.db";
    std::string problem;
    if (!engine::PlayerPrefs::Open(store, engine::PrefsAccess::Play, problem)) {
        engine::PlayerPrefs::Close();
        throw ScriptError::BadInput("cannot use the store " + store.string() + ": " + problem);
    }
    Shutdown shutdown;
    try {
        CommandLine::ApplyExtensions();
    } catch (const ScriptError&) {
        throw;
    } catch (const std::exception& e) {
        throw ScriptError::BadInput(e.what());
    }
    StopSignals signals;
    // What the services received is shown in the transcript; kept beside it, a long run would grow with it.
    sdk::AttributionSimulator::keepReports = false;
    sdk::FirebaseAnalytics::KeepSentEvents(false);
    // A headless run takes each web answer in the frame after its request, so that it repeats exactly.
    engine::WebRequest::deliverNextFrame = !options_.realtime;
    const double limit = options_.seconds.value_or(std::numeric_limits<double>::infinity());
    if (firstScene != engine::SceneManager::NameOfBuildIndex(0)) {
        // A run that skips the start-up scenes still has what they leave behind: the advertising manager and
        // its services, started as far as they are by the time a player could reach this scene.
        content::BuildStartupPersistentObjects();
        constexpr double kStartupLimit =
            10.0;                            // a start-up that cannot finish (no adapter) is not waited for
        constexpr double kFirstLoads = 1.0;  // the first ads fill after about half a second
        double settledAt = -1.0;
        while (!stopRequested && engine::Time::realtimeSinceStartup < std::min(kStartupLimit, limit)) {
            if (settledAt < 0.0 && content::StartupServicesSettled())
                settledAt = engine::Time::realtimeSinceStartup;
            if (settledAt >= 0.0 && engine::Time::realtimeSinceStartup >= settledAt + kFirstLoads) break;
            engine.Frame();
        }
        content::PrepareDirectStart(firstScene);
    }
    engine::SceneManager::LoadSceneNow(firstScene);

    const auto frameDuration = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / options_.frameRate));
    auto nextFrame = std::chrono::steady_clock::now();
    // The script begins once the first scene has had its first frame, so every Start has run.
    bool sceneStarted = false;
    while (!stopRequested) {
        if (engine::Time::realtimeSinceStartup + engine.frameTime * 0.5 >= limit) break;
        bool lastFrame = false;
        if (runner && sceneStarted) {
            runner->BeforeFrame();
            if (runner->failed()) {
                Report(runner->error());
                return runner->exitCode();
            }
            if (stopRequested) break;
            // The frame after the last line still runs, so that its click or key press takes effect.
            lastFrame = runner->finished();
        }
        if (Background::IsAway()) {
            // A phone runs no frame of an app in the background: only the time away passes.
            Background::Pass(engine.frameTime, options_.realtime);
        } else {
            engine.Frame();
            sceneStarted = true;
        }
        if (engine::Application::isQuitting || lastFrame) break;
        if (options_.realtime) {
            nextFrame += frameDuration;
            const auto now = std::chrono::steady_clock::now();
            // After a stall (a debugger, a suspended terminal) catch up by starting afresh, not by racing.
            if (now > nextFrame + std::chrono::seconds(1)) nextFrame = now;
            std::this_thread::sleep_until(nextFrame);
        }
    }
    // A game that quit before the script's last line leaves lines that never ran: the run did not do what
    // the script says. A run ended by the time limit or a signal was ended on purpose.
    if (runner && engine::Application::isQuitting && !stopRequested) {
        runner->GameEnded();
        if (runner->failed()) {
            Report(runner->error());
            return runner->exitCode();
        }
    }
    return ExitCode::Done;
}

}  // namespace app
