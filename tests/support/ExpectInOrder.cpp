#include "tests/support/ExpectInOrder.h"

#include <gtest/gtest.h>

namespace testing_support {

void ExpectInOrder(const std::string& transcript, const std::vector<std::string>& lines) {
    std::size_t at = 0;
    for (const std::string& line : lines) {
        const std::size_t found = transcript.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << line;
        at = found + line.size();
    }
}

}  // namespace testing_support
