// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hardening_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "flows/ConfigsFlows.h"

namespace quorvane::test {

namespace {

// Mounts made after this stay in the calling thread's own namespace: they
// vanish with the process, even when a test dies half way.
bool PrivateMountNamespace() {
    static const bool ok = [] {
        if (::unshare(CLONE_NEWNS) != 0)
            return false;
        return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }();
    return ok;
}

bool SetImmutable(const QByteArray& path, bool on) {
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

} // namespace

ReadOnlyFolder::ReadOnlyFolder(const QString& path) : path_(path) {
    QDir().mkpath(path);
    const QByteArray native = QFile::encodeName(path);
    if (::geteuid() != 0) {
        if (::chmod(native.constData(), 0555) == 0)
            way_ = Way::Permissions;
    } else if (PrivateMountNamespace() &&
               ::mount("tmpfs", native.constData(), "tmpfs", MS_RDONLY | MS_NOSUID | MS_NODEV,
                       "size=64k") == 0) {
        way_ = Way::Mount;
    } else if (SetImmutable(native, true)) {
        way_ = Way::Immutable;
    }
    ready_ = way_ != Way::None && Refuses();
    if (!ready_)
        why_ = "running as root, and neither a read-only mount (no private mount namespace or "
               "no permission to mount) nor an immutable folder (chattr +i) could be made here";
}

ReadOnlyFolder::~ReadOnlyFolder() {
    const QByteArray native = QFile::encodeName(path_);
    switch (way_) {
    case Way::Permissions:
        ::chmod(native.constData(), 0700);
        break;
    case Way::Mount:
        ::umount2(native.constData(), MNT_DETACH);
        break;
    case Way::Immutable:
        SetImmutable(native, false);
        break;
    case Way::None:
        break;
    }
}

bool ReadOnlyFolder::Refuses() const {
    const QByteArray probe = QFile::encodeName(path_ + "/.probe");
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return true;
    ::close(fd);
    ::unlink(probe.constData());
    return false;
}

FullFolder::FullFolder(const QString& path,
                       const std::vector<std::pair<QString, std::string>>& files)
    : path_(path) {
    QDir().mkpath(path);
    const QByteArray native = QFile::encodeName(path);
    if (!PrivateMountNamespace()) {
        why_ = "no private mount namespace could be made here (unshare is not permitted)";
        return;
    }
    if (::mount("tmpfs", native.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0) {
        why_ = "no tmpfs could be mounted here (no permission to mount)";
        return;
    }
    mounted_ = true;
    for (const auto& [name, bytes] : files) {
        QDir().mkpath(QFileInfo(path + "/" + name).path());
        QFile f(path + "/" + name);
        if (!f.open(QIODevice::WriteOnly) ||
            f.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
            why_ = "the files could not be written onto the small file system";
            return;
        }
    }
    const int filler = ::open(QFile::encodeName(path + "/filler").constData(),
                              O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (filler < 0) {
        why_ = "the filler file could not be made";
        return;
    }
    const std::string block(4096, 'f');
    for (size_t chunk = block.size(); chunk > 0; chunk /= 2)
        while (::write(filler, block.data(), chunk) == ssize_t(chunk)) {
        }
    ::close(filler);
    ready_ = true;
}

FullFolder::~FullFolder() {
    if (mounted_)
        ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
}

void MarkPortable(const QString& folder) {
    QDir().mkpath(folder);
    QFile marker(folder + "/" + kPortableMarkerName);
    marker.open(QIODevice::WriteOnly);
}

QStringList FolderEntries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

bool LinkToDevFull(const QString& folder, const QString& name) {
    QDir().mkpath(folder);
    return QFile::link("/dev/full", folder + "/" + name);
}

} // namespace quorvane::test
