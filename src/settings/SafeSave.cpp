// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/SafeSave.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "core/FileErrors.h"
#include "core/RuntimeError.h"

namespace quorvane {

namespace {

constexpr int kMaxLinkHops = 40; // as the system's own limit (ELOOP)

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// The file a path finally names when its last part is a symbolic link,
// so that saving through a link replaces the linked file, not the link.
std::optional<std::string> FollowLinks(std::string path, int& error) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0) {
            error = errno;
            return std::nullopt;
        }
        target.resize(static_cast<size_t>(n));
        if (target.empty() || target[0] != '/')
            target = FolderOf(path).append("/").append(target);
        path = target;
    }
    error = ELOOP;
    return std::nullopt;
}

// A file of our own beside the target, created fresh (never an existing
// one, never through a link).
int CreateTemporary(const std::string& folder, std::string& name) {
    static std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        char tail[32];
        std::snprintf(tail, sizeof tail, "/.quorvane-%016llx.tmp",
                      static_cast<unsigned long long>(random()));
        name = folder + tail;
        int fd;
        do {
            fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace

std::optional<SaveFailure> TrySaveFile(const std::string& path, std::string_view bytes) {
    if (path.empty() || path.find('\0') != std::string::npos)
        return SaveFailure{EINVAL, false};
    int error = 0;
    const auto target = FollowLinks(path, error);
    if (!target)
        return SaveFailure{error, false};

    struct stat existing;
    bool replaces = false;
    if (::stat(target->c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode))
            return SaveFailure{0, true};
        replaces = true;
    } else if (errno != ENOENT) {
        return SaveFailure{errno, false};
    }

    std::string temporary;
    const int fd = CreateTemporary(FolderOf(*target), temporary);
    if (fd < 0)
        return SaveFailure{errno, false};
    auto fail = [&](int why) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return SaveFailure{why ? why : EIO, false};
    };
    if (replaces) {
        // The replaced file keeps its permissions and, where allowed, its owner.
        ::fchmod(fd, existing.st_mode & 07777);
        if (::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
            // Only the owner's own files can be given away; ours stays ours.
        }
    }
    if (!WriteAll(fd, bytes))
        return fail(errno);
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        return fail(errno);
    if (::close(fd) != 0 && errno != EINTR) {
        const int why = errno;
        ::unlink(temporary.c_str());
        return SaveFailure{why, false};
    }
    if (::rename(temporary.c_str(), target->c_str()) != 0) {
        const int why = errno;
        ::unlink(temporary.c_str());
        return SaveFailure{why, false};
    }
    // The new name reaches the disk too; a folder that cannot say so is no
    // reason to call a written file unsaved.
    const int folder = ::open(FolderOf(*target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return std::nullopt;
}

void SaveFile(const std::string& path, std::string_view bytes, bool nameTheReason) {
    const auto failure = TrySaveFile(path, bytes);
    if (!failure)
        return;
    if (failure->notRegularFile)
        throw RuntimeError(errors::kPathFileAccess, errors::kPathFileAccessText);
    RaiseFileError(failure->systemError, nameTheReason);
}

std::string SaveFailureReason(const SaveFailure& failure) {
    if (failure.notRegularFile)
        return "not a regular file";
    return std::strerror(failure.systemError);
}

} // namespace quorvane
