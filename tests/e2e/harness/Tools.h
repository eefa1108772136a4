// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace sonaveld::harness {

/// Runs a command-line tool to its end, for at most `timeoutMs` (then it is killed). True when
/// it exited with 0; its standard output goes to `output` when given.
bool runTool(const QString& program, const QStringList& arguments, QByteArray* output = nullptr,
             int timeoutMs = 5000);

/// Ends a started process: asks it to stop, and kills it when it has not within a few seconds.
void stopProcess(QProcess& process);

} // namespace sonaveld::harness
