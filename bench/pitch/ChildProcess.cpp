// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChildProcess.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sonaveld::bench {

// Runs the program with its standard output captured through a pipe and waits for it to end; if
// the pipe or the fork fails, the default result comes back, with exit status -1.
ChildResult runChild(const std::vector<std::string>& arguments)
{
    ChildResult result;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return result;
    const pid_t pid = fork();
    if (pid < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return result;
    }
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        close(pipeEnds[0]);
        std::vector<char*> argv;
        for (const std::string& a : arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // If execvp returns, the program could not be started, so the child exits with status 127,
        // which the caller sees as a normal exit status.
        execvp(argv[0], argv.data());
        _exit(127);
    }
    // The parent closes its write end so that read meets end of file once the child closes its
    // copy, and it drains all output before wait4, so a child that fills the pipe is not left
    // blocked.
    close(pipeEnds[1]);
    char buffer[65536];
    ssize_t n;
    while ((n = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        result.output.append(buffer, std::size_t(n));
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status))
        result.exitStatus = WEXITSTATUS(status);
    result.cpuSeconds = double(usage.ru_utime.tv_sec) + usage.ru_utime.tv_usec * 1e-6 +
                        double(usage.ru_stime.tv_sec) + usage.ru_stime.tv_usec * 1e-6;
    return result;
}

} // namespace sonaveld::bench
