// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Tools.h"

#include <QProcess>

namespace sonaveld::harness {

bool runTool(const QString& program, const QStringList& arguments, QByteArray* output,
             int timeoutMs)
{
    QProcess process;
    // Standard error is kept out of `output`.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs))
        return false;
    // On timeout the tool is killed and given a second to end; its output is dropped and the call
    // fails.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    // A crash or a non-zero exit code counts as failure, even when output was captured.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void stopProcess(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    // terminate() comes first, so the process can end on its own; kill() follows only after 3 s
    // without it ending.
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

} // namespace sonaveld::harness
