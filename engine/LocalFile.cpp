/*
 * Reads, renames and creates files through POSIX calls, reporting failures as values instead of
 * throwing them on purpose. Reading and writing both open a descriptor first, hand it to a closer
 * and then loop until all bytes are through, since one call may move fewer than asked.
 */
#include "engine/LocalFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace engine {

namespace {

// Closes the descriptor on every way out of the scope. It must be made only after open succeeded,
// and not copied, or the descriptor would be closed twice.
struct FileCloser {
    int fd;
    ~FileCloser() { ::close(fd); }
};

LocalFile::Read Failed(LocalFile::Problem problem, int errorNumber = 0) {
    LocalFile::Read read;
    read.problem = problem;
    read.errorNumber = errorNumber;
    return read;
}

}  // namespace

LocalFile::Read LocalFile::ReadRegular(const std::filesystem::path& path, std::size_t maxBytes) {
    // Non-blocking, so that a FIFO without a writer is refused below instead of waited on for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return Failed(errno == ENOENT ? Problem::Missing : Problem::OpenFailed, errno);
    const FileCloser closer{fd};
    // The checks ask the open descriptor, not the path, so they describe the very file that is
    // read even if the path is swapped meanwhile.
    struct stat info {};
    if (::fstat(fd, &info) != 0) return Failed(Problem::StatFailed, errno);
    if (S_ISDIR(info.st_mode)) return Failed(Problem::Folder);
    if (!S_ISREG(info.st_mode)) return Failed(Problem::NotRegular);
    if (info.st_size > static_cast<off_t>(maxBytes)) return Failed(Problem::TooLarge);
    // To the cap and one byte beyond, in case the file grows while it is read.
    Read read;
    // With a cap of 10 the buffer has 11 bytes: a file that grew past the cap fills the eleventh
    // and is refused after the loop, while one of exactly 10 passes.
    read.text.assign(maxBytes + 1, '\0');
    std::size_t size = 0;
    while (size < read.text.size()) {
        const ssize_t got = ::read(fd, read.text.data() + size, read.text.size() - size);
        // A signal interrupted the call before any data came; this is no failure, so it tries
        // again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Failed(Problem::ReadFailed, errno);
        if (got == 0) break;
        size += static_cast<std::size_t>(got);
    }
    if (size > maxBytes) return Failed(Problem::TooLarge);
    // Cuts off the unused zero bytes, leaving just what was read.
    read.text.resize(size);
    return read;
}

int LocalFile::RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    // The flag makes the kernel check and rename in one step, so nothing can appear at the target
    // in between.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A filesystem without the no-replace flag: check first; the window is ours alone in practice.
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(to, ec)) || ec) return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

bool LocalFile::WriteNew(const std::filesystem::path& path, const std::string& content, std::string& why) {
    // Removes a link itself, not its target. Nothing at the path is fine.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        why = std::string("cannot remove ") + path.filename().string() + " (" + std::strerror(errno) + ")";
        return false;
    }
    // O_EXCL makes the open fail if something has taken the path again since the unlink.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    const FileCloser closer{fd};
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t wrote = ::write(fd, content.data() + done, content.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            why = std::strerror(errno);
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

}  // namespace engine
