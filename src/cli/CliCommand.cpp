// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CliCommand.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <ostream>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "cli/CommandLine.h"
#include "core/NumberText.h"
#include "settings/SafeSave.h"

namespace quorvane::cli {

std::optional<std::string> CliArgs::Get(const std::string& name) const {
    auto it = options.find(name);
    if (it == options.end())
        return std::nullopt;
    return it->second;
}

std::vector<CliCommand>& Commands() {
    static std::vector<CliCommand> commands;
    return commands;
}

CliCommandRegistrar::CliCommandRegistrar(CliCommand command) {
    Commands().push_back(std::move(command));
}

namespace {

// The number a descriptor's name ends in: up to nine digits.
std::optional<int> DescriptorDigits(std::string_view digits) {
    if (digits.empty() || digits.size() > 9)
        return std::nullopt;
    int fd = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        fd = fd * 10 + (c - '0');
    }
    return fd;
}

// Whether `folder`, with every link in it followed, is the folder of this
// process's descriptors: /proc/<our id>/fd or /proc/<our id>/task/<a thread>/fd
// (where /dev/fd, /proc/self/fd and /proc/thread-self/fd lead).
bool OurDescriptorFolder(const std::string& folder) {
    const std::string ours = "/proc/" + std::to_string(::getpid()) + "/";
    if (folder.compare(0, ours.size(), ours) != 0)
        return false;
    const std::string_view rest = std::string_view(folder).substr(ours.size());
    if (rest == "fd")
        return true;
    constexpr std::string_view kTask = "task/";
    if (rest.substr(0, kTask.size()) != kTask || rest.size() < kTask.size() + 4 ||
        rest.substr(rest.size() - 3) != "/fd")
        return false;
    return DescriptorDigits(rest.substr(kTask.size(), rest.size() - kTask.size() - 3)).has_value();
}

// The folder with every link in it followed; nullopt when it names none.
std::optional<std::string> RealFolder(const std::string& folder) {
    char* real = ::realpath(folder.empty() ? "/" : folder.c_str(), nullptr);
    if (!real)
        return std::nullopt;
    std::string out = real;
    std::free(real);
    return out;
}

} // namespace

std::optional<int> OutputDescriptor(const std::string& name) {
    if (name == "-" || name == "/dev/stdout")
        return STDOUT_FILENO;
    if (name == "/dev/stderr")
        return STDERR_FILENO;
    static const std::string kFd = "/dev/fd/";
    if (name.compare(0, kFd.size(), kFd) == 0)
        if (auto fd = DescriptorDigits(std::string_view(name).substr(kFd.size())))
            return fd;
    // Any other name that leads to one of our descriptors: each step's
    // folder with its links followed, then its last part, a link followed
    // in turn (as /dev/stdout leads to /proc/self/fd/1).
    std::string path = name;
    for (int hop = 0; hop < 40 && !path.empty(); ++hop) {
        if (path[0] != '/') {
            char* cwd = ::getcwd(nullptr, 0);
            if (!cwd)
                return std::nullopt;
            std::string absolute(cwd);
            absolute += '/';
            absolute += path;
            path = std::move(absolute);
            std::free(cwd);
        }
        const size_t slash = path.find_last_of('/');
        const std::string leaf = path.substr(slash + 1);
        if (leaf.empty() || leaf == "." || leaf == "..")
            return std::nullopt;
        const auto folder = RealFolder(path.substr(0, slash));
        if (!folder)
            return std::nullopt;
        if (OurDescriptorFolder(*folder))
            if (auto fd = DescriptorDigits(leaf))
                return fd;
        const std::string where = (*folder == "/" ? "" : *folder) + "/" + leaf;
        struct stat st;
        if (::lstat(where.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return std::nullopt;
        std::string target(4096, '\0');
        const ssize_t n = ::readlink(where.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<size_t>(n) >= target.size())
            return std::nullopt;
        target.resize(static_cast<size_t>(n));
        path = target[0] == '/' ? target : (*folder == "/" ? "" : *folder) + "/" + target;
    }
    return std::nullopt;
}

namespace {

// Every byte to an open descriptor; the system's error otherwise.
int WriteDescriptor(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return 0;
}

} // namespace

bool WriteOutput(const CliArgs& args, const std::string& bytes, CliIo& io) {
    auto file = args.Get("-o");
    const std::optional<int> fd = file ? OutputDescriptor(*file) : STDOUT_FILENO;
    if (fd == STDOUT_FILENO) {
        // main() checks that standard output took every byte.
        io.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        io.out.flush();
        return true;
    }
    if (fd) {
        // A descriptor is written in place: renaming over what stands behind
        // /dev/fd/N would replace a log file or break a pipe.
        io.err.flush();
        if (const int why = WriteDescriptor(*fd, bytes)) {
            io.err << "quorvane-cli: cannot write " << EscapedName(*file) << ": "
                   << std::strerror(why) << "\n";
            return false;
        }
        return true;
    }
    // A pipe or a character device (/dev/null, a terminal) is written where
    // it stands: only a regular file is saved by a temporary and a rename. A
    // disk is never a place for a drawing: writing it would wipe what it
    // holds, renaming over it would replace the device.
    struct stat st;
    const bool found = ::stat(file->c_str(), &st) == 0;
    if (found && S_ISBLK(st.st_mode)) {
        io.err << "quorvane-cli: cannot write " << EscapedName(*file)
               << ": it is a disk, not a file\n";
        return false;
    }
    if (found && (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode))) {
        int out;
        do {
            out = ::open(file->c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        } while (out < 0 && errno == EINTR);
        int why = out < 0 ? errno : WriteDescriptor(out, bytes);
        if (out >= 0 && ::close(out) != 0 && errno != EINTR && !why)
            why = errno;
        if (why) {
            io.err << "quorvane-cli: cannot write " << EscapedName(*file) << ": "
                   << std::strerror(why) << "\n";
            return false;
        }
        return true;
    }
    if (const auto failure = TrySaveFile(*file, bytes)) {
        io.err << "quorvane-cli: cannot write " << EscapedName(*file) << ": "
               << SaveFailureReason(*failure) << "\n";
        return false;
    }
    return true;
}

bool WriteOutput(const CliArgs& args, const std::ostringstream& built, CliIo& io) {
    if (built.bad())
        throw std::bad_alloc();
    return WriteOutput(args, built.str(), io);
}

ReportFormat FormatOption(const CliArgs& args) {
    const std::string format = args.Get("--format").value_or("text");
    if (format == "text")
        return ReportFormat::Text;
    if (format == "json")
        return ReportFormat::Json;
    throw UsageError{"--format takes text or json"};
}

std::optional<int> WholeNumberText(const std::string& text, char separator) {
    const auto value = ParseNumericText(text, separator);
    if (!value || !std::isfinite(*value) || *value != std::trunc(*value))
        return std::nullopt;
    if (*value < static_cast<double>(INT_MIN))
        return INT_MIN;
    if (*value > static_cast<double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(*value);
}

std::string RequiredOption(const CliArgs& args, const std::string& name) {
    auto v = args.Get(name);
    if (!v)
        throw UsageError{name + " is required"};
    return *v;
}

bool InchesFromUnits(const CliArgs& args) {
    const auto unit = args.Get("--unit");
    const auto units = args.Get("--units");
    if (unit && units && *unit != *units)
        throw UsageError{"--unit and --units name different units"};
    if (!unit && !units)
        throw UsageError{"--unit is required"};
    const std::string& value = unit ? *unit : *units;
    if (value != "mm" && value != "in")
        throw UsageError{std::string(unit ? "--unit" : "--units") + " takes mm or in"};
    return value == "in";
}

int Refused(CliIo& io, const std::string& message) {
    std::string text = PlainLines(message);
    if (text.empty() || text.back() != '\n')
        text += '\n';
    io.err << text;
    return kExitRefused;
}

std::string PlainLines(std::string text) {
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;)
        text.erase(at, 1);
    return text;
}

std::string ErrorMessageText(int number, const std::string& description) {
    return "There was an Error\n\nThe Error was: Error Number " + std::to_string(number) + " : " +
           description + "\n";
}

} // namespace quorvane::cli
