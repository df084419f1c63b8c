#include "settings/FileIntoString.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "core/FileErrors.h"
#include "core/RuntimeError.h"

namespace quorvane {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

[[noreturn]] void RaiseBadFileName() {
    throw RuntimeError(errors::kBadFileName, errors::kBadFileNameText);
}

} // namespace

std::string ReadFileIntoString(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos)
        RaiseBadFileName();
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        // Names no file: create it empty, as the file-open dialog's create
        // prompt promised the user.
        errno = 0;
        FileHandle created(std::fopen(path.c_str(), "wb"));
        if (!created)
            RaiseFileError(errno);
        if (std::fclose(created.release()) != 0)
            RaiseFileError(errno);
        return {};
    }
    // Only regular files: a folder cannot be read, and a device or a pipe
    // may never end (/dev/zero) or never deliver.
    if (!ec && status.type() != std::filesystem::file_type::regular)
        throw RuntimeError(errors::kPathFileAccess, errors::kPathFileAccessText);

    errno = 0;
    FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file)
        RaiseFileError(errno);
    std::string bytes;
    char buffer[65536];
    for (;;) {
        size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
        bytes.append(buffer, n);
        if (n < sizeof buffer)
            break;
    }
    if (std::ferror(file.get()))
        RaiseFileError(errno ? errno : EIO);
    return bytes;
}

void WriteStringToFile(const std::string& path, std::string_view bytes) {
    if (path.empty() || path.find('\0') != std::string::npos)
        RaiseBadFileName();
    errno = 0;
    FileHandle file(std::fopen(path.c_str(), "wb"));
    if (!file)
        RaiseFileError(errno);
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        RaiseFileError(errno ? errno : EIO);
    if (std::fclose(file.release()) != 0)
        RaiseFileError(errno ? errno : EIO);
}

} // namespace quorvane
