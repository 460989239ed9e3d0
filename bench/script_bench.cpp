// The play script over a long run: a line that waits, asked again before every frame (what names a line in an
// error is made only when it fails, so a short and a long line cost the same), and a transcript line taken
// into what the checks keep.
#include <benchmark/benchmark.h>

#include <string>

#include "app/PlayScript.h"
#include "app/RunTranscript.h"
#include "app/ScriptRunner.h"
#include "engine/Transcript.h"
#include "tests/support/TestWorld.h"

namespace {

// Game time stands still between the calls, so the wait never ends.
void BM_WaitingLineBeforeFrame(benchmark::State& state) {
    testing_support::TestWorld world;
    const std::string comment(static_cast<std::size_t>(state.range(0)), 'x');
    app::ScriptRunner runner(app::PlayScript::Parse("wait 10000000 # " + comment + "\n", "bench.play"));
    for (auto _ : state) runner.BeforeFrame();
    if (runner.finished() || runner.failed()) state.SkipWithError("the line did not wait");
}
BENCHMARK(BM_WaitingLineBeforeFrame)->Arg(8)->Arg(4000);

// Events, log lines and other kinds in the mix of a menu run, with the log texts a script looks for.
void BM_TranscriptLineForTheChecks(benchmark::State& state) {
    testing_support::TestWorld world;
    engine::Transcript::Reset();  // only what the run keeps, not the test's record of every line
    const app::RunTranscript transcript(/*quiet=*/true, /*keepLines=*/true);
    const app::PlayScript script = app::PlayScript::Parse(
        "expect log no line holds this\nexpect log nor this\nexpect log nor that\n", "bench.play");
    const char* const kinds[] = {"event", "log", "ad", "log", "attribution", "pref"};
    long written = 0;
    for (auto _ : state) {
        const std::string detail = "App open ad loaded with response " + std::to_string(written % 1000);
        engine::Transcript::Write(kinds[written % 6], detail);
        ++written;
    }
}
BENCHMARK(BM_TranscriptLineForTheChecks);

}  // namespace
BENCHMARK_MAIN();
