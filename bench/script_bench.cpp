// The play script over a long run: a line that waits, asked again before every frame (what names a line in an
// error is made only when it fails, so a short and a long line cost the same).
#include <benchmark/benchmark.h>

#include <string>

#include "app/PlayScript.h"
#include "app/ScriptRunner.h"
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

}  // namespace
BENCHMARK_MAIN();
