// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Places a file cannot be written to, made from real folders: a folder that
// does not exist, a folder that refuses new files even to root, and a name
// that leads to /dev/full.
#include <QString>
#include <QTemporaryDir>
#include <string>
#include <utility>
#include <vector>

namespace quorvane::test {

// A folder the program cannot create files in. As an ordinary user its
// permission bits do it; as root (where those bits do not stop writes) an
// empty read-only tmpfs is mounted over it in a mount namespace private to
// this thread, or else the folder is made immutable. `Ready()` tells
// whether one of the ways worked; `Why()` says why none did.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool Ready() const { return ready_; }
    const std::string& Why() const { return why_; }
    const QString& Path() const { return path_; }

private:
    enum class Way { None, Permissions, Mount, Immutable };
    bool Refuses() const; // a probe file cannot be created
    QString path_;
    Way way_ = Way::None;
    bool ready_ = false;
    std::string why_;
};

// A folder on a small file system that is full: an empty 64 KB tmpfs is
// mounted over it in a mount namespace private to this thread, `files` are
// written into it (names may hold subfolders), and a file named "filler" takes every block left, so
// that any new byte fails with "no space left". `Ready()` tells whether the mount could be made (it
// needs the right to make a mount namespace); `Why()` says why not.
class FullFolder {
public:
    FullFolder(const QString& path, const std::vector<std::pair<QString, std::string>>& files);
    ~FullFolder();
    FullFolder(const FullFolder&) = delete;
    FullFolder& operator=(const FullFolder&) = delete;

    bool Ready() const { return ready_; }
    const std::string& Why() const { return why_; }
    const QString& Path() const { return path_; }

private:
    QString path_;
    bool mounted_ = false;
    bool ready_ = false;
    std::string why_;
};

// Puts the marker of a portable copy into `folder`: a program there keeps
// its settings beside itself.
void MarkPortable(const QString& folder);

// The names in `folder` (dot entries left out), sorted.
QStringList FolderEntries(const QString& folder);

// Makes `folder`/`name` a symbolic link to /dev/full, so that opening it for
// writing succeeds and every write fails with "no space left".
bool LinkToDevFull(const QString& folder, const QString& name);

} // namespace quorvane::test
