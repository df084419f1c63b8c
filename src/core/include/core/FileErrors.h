// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The run-time error a failed file operation reports, from the system's
// error code: a missing folder, no permission, a full disk, a bad name, or
// any other failure (optionally naming the system's reason).
namespace quorvane {

[[noreturn]] void RaiseFileError(int systemError, bool nameTheReason = false);

} // namespace quorvane
