/*
 * Sums in long long and clamps before writing, so a stored 2147483647 plus 1 stays 2147483647.
 */
#include "common/Progress.h"

#include "engine/PlayerPrefs.h"
#include "engine/math/Mathf.h"

void Progress::AddToInt(const std::string& key, int amount) {
    const long long sum = static_cast<long long>(engine::PlayerPrefs::GetInt(key, 0)) + amount;
    engine::PlayerPrefs::SetInt(key, engine::Mathf::ClampToInt(sum));
}
