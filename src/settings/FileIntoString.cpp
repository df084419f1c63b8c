// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/FileIntoString.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "core/FileErrors.h"
#include "core/RuntimeError.h"

namespace quorvane {

namespace {

[[noreturn]] void RaiseBadFileName() {
    throw RuntimeError(errors::kBadFileName, errors::kBadFileNameText);
}

[[noreturn]] void RaiseAccessError() {
    throw RuntimeError(errors::kPathFileAccess, errors::kPathFileAccessText);
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

std::string ReadFileIntoString(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos)
        RaiseBadFileName();
    struct stat st;
    const bool found = ::stat(path.c_str(), &st) == 0;
    if (!found && errno == ENOENT) {
        // Names no file: create it empty, as the file-open dialog's create
        // prompt promised the user. Never through a dangling link (it stands
        // there, so the exclusive create refuses it), never over something
        // that appeared meanwhile.
        Descriptor created(
            OpenRetrying(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (created.Get() < 0)
            RaiseFileError(errno);
        if (::close(created.Release()) != 0 && errno != EINTR)
            RaiseFileError(errno);
        return {};
    }
    // Only regular files: a folder cannot be read, and a device or a pipe
    // may never end (/dev/zero) or never deliver. O_NONBLOCK keeps a pipe
    // swapped in after this check from blocking the open.
    if (found && !S_ISREG(st.st_mode))
        RaiseAccessError();
    Descriptor file(OpenRetrying(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0)
        RaiseFileError(errno);
    if (::fstat(file.Get(), &st) != 0)
        RaiseFileError(errno);
    if (!S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > kMaxReadFileBytes)
        RaiseAccessError();

    // Files that report no size (/proc) are read up to the same limit.
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            RaiseFileError(errno ? errno : EIO);
        }
        if (n == 0)
            break;
        if (bytes.size() + static_cast<std::size_t>(n) > kMaxReadFileBytes)
            RaiseAccessError();
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

} // namespace quorvane
