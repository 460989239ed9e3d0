/*
 * Builds the ads manager into the test scene and answers questions about the captured transcript.
 * Build only creates the objects; StartUp also runs the world until the services are up. Count,
 * TimeOf and RunUntil share one whole-word match, so they agree on what a prefix means.
 */
#include "tests/services/ServicesFixture.h"

#include "content/services/AdsManagerContent.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transcript.h"
#include "services/AdsManager.h"
#include "services/AppOpenAdController.h"

namespace {

// A prefix matches whole words: "load banner-top" is not "load banner-top-left", "closed rewarded" is not
// "closed rewarded-interstitial".
bool Matches(const std::string& detail, const std::string& prefix) {
    if (detail.rfind(prefix, 0) != 0) return false;
    // An empty prefix is tested first because back() needs at least one character. "load rewarded"
    // is refused for "load rewarded-interstitial" since the next character is a hyphen, not a
    // space.
    return prefix.empty() || detail.size() == prefix.size() || prefix.back() == ' ' ||
           detail[prefix.size()] == ' ';
}

}  // namespace

void ServicesTest::Build() {
    content::BuildAdsManager(world.scene());
    manager = engine::FindObjectOfType<AdsManager>();
    appOpen = engine::FindObjectOfType<AppOpenAdController>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(appOpen, nullptr);
}

void ServicesTest::StartUp() {
    Build();
    // 2.5 s of waiting, a few tenths of service start-up, half a second of loads.
    world.RunSeconds(4.0f);
    ASSERT_TRUE(manager->isAdsManagerInitialized);
}

int ServicesTest::Count(const std::string& kind, const std::string& prefix) {
    int n = 0;
    for (const auto& line : engine::Transcript::Captured())
        if (line.kind == kind && Matches(line.detail, prefix)) ++n;
    return n;
}

std::vector<std::string> ServicesTest::Details(const std::string& kind) {
    std::vector<std::string> details;
    for (const auto& line : engine::Transcript::Captured())
        if (line.kind == kind) details.push_back(line.detail);
    return details;
}

double ServicesTest::TimeOf(const std::string& kind, const std::string& prefix) {
    for (const auto& line : engine::Transcript::Captured())
        if (line.kind == kind && Matches(line.detail, prefix)) return line.time;
    // Real times are never negative, so -1 sorts before any line that was written.
    return -1.0;
}

bool ServicesTest::RunUntil(const std::string& kind, const std::string& prefix, float maxSeconds) {
    const double end = engine::Time::realtimeSinceStartup + maxSeconds;
    while (engine::Time::realtimeSinceStartup < end) {
        // Lines captured earlier count too, so this can return without running a frame.
        if (Count(kind, prefix) > 0) return true;
        world.Frame();
    }
    // The last frame may have written the line just as time ran out.
    return Count(kind, prefix) > 0;
}

void ServicesTest::ForgetSoFar() {
    engine::Transcript::Reset();
    // Capturing is switched on again after the reset so that the following lines are kept.
    engine::Transcript::StartCapture();
    engine::Debug::ClearCapture();
}
