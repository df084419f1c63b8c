// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/FileErrors.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "core/RuntimeError.h"

namespace quorvane {

void RaiseFileError(int systemError, bool nameTheReason) {
    switch (systemError) {
    case ENOENT:
    case ENOTDIR:
        throw RuntimeError(errors::kPathNotFound, errors::kPathNotFoundText);
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        throw RuntimeError(errors::kPermissionDenied, errors::kPermissionDeniedText);
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
        throw RuntimeError(errors::kDiskFull, errors::kDiskFullText);
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        throw RuntimeError(errors::kBadFileName, errors::kBadFileNameText);
    default:
        if (nameTheReason)
            throw RuntimeError(errors::kPathFileAccess, std::string(errors::kPathFileAccessText) +
                                                            " (" + std::strerror(systemError) +
                                                            ")");
        throw RuntimeError(errors::kPathFileAccess, errors::kPathFileAccessText);
    }
}

} // namespace quorvane
