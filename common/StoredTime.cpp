/*
 * Converts moments to and from stored text, writing one fixed format but reading two.
 */
#include "common/StoredTime.h"

#include "engine/text/CultureInfo.h"

namespace {

constexpr const char* kStoredFormat = "o";

}  // namespace

std::string StoredTime::Text(const engine::DateTime& moment) {
    return moment.ToString(kStoredFormat, engine::CultureInfo::InvariantCulture());
}

std::optional<engine::DateTime> StoredTime::Read(const std::string& text) {
    // The stored form goes first, so the device's culture has no say in how such text is read.
    if (auto moment =
            engine::DateTime::ParseExact(text, kStoredFormat, engine::CultureInfo::InvariantCulture()))
        return moment;
    return engine::DateTime::Parse(text, engine::CultureInfo::CurrentCulture());
}
