#pragma once

#include <string>
#include <vector>

namespace testing_support {

/// Fails the test unless each line is found in the transcript after the one before.
void ExpectInOrder(const std::string& transcript, const std::vector<std::string>& lines);

}  // namespace testing_support
