// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/SafeSave.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "core/FileErrors.h"
#include "core/RuntimeError.h"

namespace quorvane {

namespace {

constexpr int kMaxLinkHops = 40; // as the system's own limit (ELOOP)

// The temporary file of the save under way, for the signal handler: a
// fixed buffer, since a handler may not allocate.
char gTemporary[PATH_MAX + 64];
volatile std::sig_atomic_t gTemporaryLive = 0;

extern "C" void RemoveTemporaryAndEnd(int signal) {
    if (gTemporaryLive)
        ::unlink(gTemporary);
    // The handler was reset on entry: the signal now ends the program as it
    // would have without us.
    ::raise(signal);
}

void NoteTemporary(const std::string& name) {
    if (name.size() >= sizeof gTemporary)
        return;
    std::memcpy(gTemporary, name.c_str(), name.size() + 1);
    gTemporaryLive = 1;
}

void ForgetTemporary() {
    gTemporaryLive = 0;
}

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
// `throughLink` tells whether a link was followed.
std::optional<std::string> FollowLinks(std::string path, int& error, bool& throughLink) {
    throughLink = false;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        throughLink = true;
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
        if (fd >= 0)
            NoteTemporary(name);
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
    bool throughLink = false;
    const auto target = FollowLinks(path, error, throughLink);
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
    } else if (throughLink) {
        SaveFailure dangling;
        dangling.danglingLink = true;
        return dangling;
    }

    std::string temporary;
    const int fd = CreateTemporary(FolderOf(*target), temporary);
    if (fd < 0)
        return SaveFailure{errno, false};
    auto fail = [&](int why) {
        ::close(fd);
        ::unlink(temporary.c_str());
        ForgetTemporary();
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
        ForgetTemporary();
        return SaveFailure{why, false};
    }
    if (::rename(temporary.c_str(), target->c_str()) != 0) {
        const int why = errno;
        ::unlink(temporary.c_str());
        ForgetTemporary();
        return SaveFailure{why, false};
    }
    ForgetTemporary();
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
    if (failure->danglingLink)
        throw RuntimeError(errors::kPathFileAccess, std::string(errors::kPathFileAccessText) +
                                                        " (" + kDanglingLinkReason + ")");
    RaiseFileError(failure->systemError, nameTheReason);
}

std::string SaveFailureReason(const SaveFailure& failure) {
    if (failure.notRegularFile)
        return "not a regular file";
    if (failure.danglingLink)
        return kDanglingLinkReason;
    return std::strerror(failure.systemError);
}

void RemoveTemporaryOnSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction previous;
        if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue; // ignored on purpose (nohup): stays ignored
        struct sigaction action {};
        action.sa_handler = RemoveTemporaryAndEnd;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND | SA_NODEFER;
        ::sigaction(signal, &action, nullptr);
    }
}

namespace {

bool IsTemporaryName(const char* name) {
    static constexpr char kHead[] = ".quorvane-";
    static constexpr char kTail[] = ".tmp";
    const size_t head = sizeof kHead - 1, tail = sizeof kTail - 1, hex = 16;
    if (std::strlen(name) != head + hex + tail || std::strncmp(name, kHead, head) != 0 ||
        std::strcmp(name + head + hex, kTail) != 0)
        return false;
    for (size_t i = head; i < head + hex; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

} // namespace

int RemoveStaleTemporaries(const std::string& folder, int ageSeconds) {
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dirFd < 0)
        return 0;
    DIR* dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return 0;
    }
    const std::time_t before = std::time(nullptr) - ageSeconds;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTemporaryName(entry->d_name))
            continue;
        struct stat st;
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_mtime >= before)
            continue;
        if (::unlinkat(dirFd, entry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

} // namespace quorvane
