#include "classic/data/StoredInt.h"

#include <algorithm>
#include <climits>

#include "engine/PlayerPrefs.h"
#include "engine/math/Mathf.h"

namespace classic {

StoredInt::StoredInt(std::string key, Writer writer, int indexLimit)
    : key_(std::move(key)), writer_(writer), indexLimit_(indexLimit) {}

int StoredInt::get() const {
    const int value = engine::PlayerPrefs::GetInt(key_, 0);
    if (indexLimit_ > 0 && (value < 0 || value >= indexLimit_)) return 0;
    return value;
}

StoredInt& StoredInt::operator=(int value) {
    if (writer_)
        writer_(key_, value);
    else
        engine::PlayerPrefs::SetInt(key_, value);
    return *this;
}

StoredInt& StoredInt::operator+=(long long delta) {
    long long sum = 0;
    // An int plus a long long overflows only for a delta near the long long limits; saturate there too.
    if (__builtin_add_overflow(static_cast<long long>(get()), delta, &sum))
        sum = delta > 0 ? LLONG_MAX : LLONG_MIN;
    return *this = engine::Mathf::ClampToInt(sum);
}

StoredInt& StoredInt::operator-=(long long delta) {
    return *this += delta == LLONG_MIN ? LLONG_MAX : -delta;
}

}  // namespace classic
