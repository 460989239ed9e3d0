// Cost of the preference store on a real file: a committed write of each kind and a cached read.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

// A store file in a fresh temporary folder, removed again when the benchmark ends.
class TempStore {
public:
    TempStore() {
        std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
        PlayerPrefs::Open(folder_ / "prefs.db");
    }
    ~TempStore() {
        PlayerPrefs::Reset();
        std::error_code ec;
        if (!folder_.empty()) fs::remove_all(folder_, ec);
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

private:
    fs::path folder_;
};

void BM_SetInt(benchmark::State& state) {
    TempStore store;
    int value = 0;
    for (auto _ : state) PlayerPrefs::SetInt("coins", ++value);
}
BENCHMARK(BM_SetInt);

void BM_GetInt(benchmark::State& state) {
    TempStore store;
    PlayerPrefs::SetInt("coins", 250);
    for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::GetInt("coins"));
}
BENCHMARK(BM_GetInt);

void BM_SetString(benchmark::State& state) {
    TempStore store;
    const std::string value(64, 'x');
    for (auto _ : state) PlayerPrefs::SetString("playerName", value);
}
BENCHMARK(BM_SetString);

}  // namespace

BENCHMARK_MAIN();
