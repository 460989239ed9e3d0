#pragma once

#include <string>
#include <vector>

namespace classic {

/// Whole lists of ints, floats or strings in the preference store, which holds single values only.
///
/// A list under the name K is its length under K + "_count" and element i under K + "_" + i. Nothing
/// records the element type: read a list with the operation of the type that wrote it.
class PlayerPrefsArray {
public:
    /// The longest list a read believes; a larger or negative stored count reads as an empty list.
    static constexpr int kMaxCount = 4096;

    /// Writes the count and each element in one commit (a crash leaves the old list or the new one, whole);
    /// elements of a longer earlier list stay behind, unread.
    static void SetInt(const std::string& name, const std::vector<int>& array);
    /// The stored list; an absent element reads 0.
    static std::vector<int> GetInt(const std::string& name);
    /// Writes the count and each element in one commit.
    static void SetFloat(const std::string& name, const std::vector<float>& array);
    /// The stored list; an absent element reads 0.
    static std::vector<float> GetFloat(const std::string& name);
    /// Writes the count and each element in one commit.
    static void SetString(const std::string& name, const std::vector<std::string>& array);
    /// The stored list; an absent element reads as the empty text.
    static std::vector<std::string> GetString(const std::string& name);

    /// The key of the list's length.
    static std::string CountKey(const std::string& name);
    /// The key of element `index`.
    static std::string ElementKey(const std::string& name, int index);
};

}  // namespace classic
