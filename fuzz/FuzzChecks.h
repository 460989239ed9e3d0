#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

/// Stops the run as a finding when a message the user would see holds a byte that a terminal obeys.
inline void RequireEscaped(const std::string& message, const char* where) {
    for (const char c : message) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\n') || byte == 0x7f) {
            std::fprintf(stderr, "%s: an unescaped control byte 0x%02x in a message\n", where, byte);
            std::abort();
        }
    }
}

/// Stops the run as a finding.
[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

}  // namespace fuzz
