#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

/// Files of the data folder and the command line, handled so that what lies in their place cannot hold or
/// flood the game: a FIFO, a device, a link to one or a folder is refused instead of waited on or read on,
/// and nothing is replaced that is already there.
class LocalFile {
public:
    /// Why a read gave no text.
    enum class Problem {
        None,        ///< read whole
        Missing,     ///< nothing at the path
        OpenFailed,  ///< it could not be opened (errorNumber says why)
        StatFailed,  ///< it could not be looked at (errorNumber)
        Folder,      ///< it is a folder
        NotRegular,  ///< it is a FIFO, a device, a socket
        TooLarge,    ///< it holds more than the cap
        ReadFailed,  ///< reading it failed (errorNumber)
    };
    /// What a read found.
    struct Read {
        Problem problem = Problem::None;
        int errorNumber = 0;  ///< the errno behind OpenFailed, StatFailed and ReadFailed
        std::string text;     ///< the whole file, when problem is None
    };

    /// Reads a regular file of at most `maxBytes`, opened without blocking and read to the cap only, also
    /// when it grows meanwhile.
    static Read ReadRegular(const std::filesystem::path& path, std::size_t maxBytes);

    /// Renames `from` to `to` without ever replacing what is at `to` (a dangling link included); 0, or the
    /// errno of the failure (EEXIST when `to` is taken).
    static int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

    /// Writes `content` as a new file at `path`: what lay there goes first (a link is removed, not
    /// followed), and the file is created afresh; false with the reason in `why` when that fails.
    static bool WriteNew(const std::filesystem::path& path, const std::string& content, std::string& why);
};

}  // namespace engine
