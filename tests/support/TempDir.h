#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

/// A fresh temporary folder, removed with everything in it at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    /// Writes a file in the folder and returns its path.
    std::filesystem::path Write(const std::string& name, const std::string& content) const;

private:
    std::filesystem::path path_;
};

/// The whole content of a file ("" when it cannot be read).
std::string ReadFile(const std::filesystem::path& file);

}  // namespace testing_support
