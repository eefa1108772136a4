// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace sonaveld::bench {

/// What a finished program printed and the CPU time it used (user + system).
struct ChildResult
{
    int exitStatus = -1; ///< -1 if it could not be started or did not exit normally
    std::string output;
    double cpuSeconds = 0.0;
};

/// Runs `arguments` (the program first, looked up on PATH) with standard error discarded.
ChildResult runChild(const std::vector<std::string>& arguments);

} // namespace sonaveld::bench
