// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TunerRecording.h"

#include "Desktop.h"
#include "ToneMatch.h"
#include "TunerProcess.h"

#include <QtCore/qtestsupport_core.h>

namespace sonaveld::harness {

bool recordUntil(const MonitorRecorder& recorder, qint64 frames, int timeoutMs)
{
    // The count is compared with >=, so a recorder that is already past `frames` returns true on
    // the first check, without waiting.
    return QTest::qWaitFor([&] { return recorder.frames() >= frames; }, timeoutMs);
}

bool startRecording(MonitorRecorder& recorder, QString* error)
{
    if (!recorder.start(error))
        return false;
    if (recordUntil(recorder, kMonitorRate / 10))
        return true;
    *error = QStringLiteral("the recording does not run: ") + recorder.failure();
    return false;
}

qint64 pressAndHear(MonitorRecorder& recorder, const desktop::ClientWindow& window, int n,
                    const std::vector<qint16>& tone, qint64 minRun)
{
    for (int attempt = 1; attempt <= kRecordingAttempts; ++attempt) {
        const qint64 pressed = recorder.frames();
        if (!desktop::click(window, TunerProcess::stringButton(n)))
            return -1;
        // Waits until a whole minRun run could follow even the latest allowed start, which is
        // kClickSlack after the press.
        if (!recordUntil(recorder, pressed + kClickSlack + minRun))
            return -1;
        const std::vector<qint16> heard = recorder.samples();
        const qint64 start =
            findLoopStart(heard, pressed - 1000, pressed + kClickSlack, tone, minRun);
        if (start >= 0)
            return start;
        // A tone that is not heard unbroken only logs a warning and presses again. A failed click
        // or wait returns -1 without a retry.
        qWarning("string %d, press %d: its tone was not heard unbroken", n, attempt);
    }
    return -1;
}

} // namespace sonaveld::harness
