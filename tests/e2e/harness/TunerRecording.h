// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MonitorRecorder.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace sonaveld::harness {

namespace desktop {
struct ClientWindow;
}

/// What the end-to-end tests allow for when they hear the real tuner through MonitorRecorder.
/// All lengths in frames at its rate.
constexpr qint64 kMonitorRate = MonitorRecorder::Rate;
/// Room for the monitor's delivery and the round trips of a click.
constexpr qint64 kClickSlack = kMonitorRate / 2;
/// The longest silence tolerated where one tone replaces another.
constexpr qint64 kMaxSwitchGap = kMonitorRate / 10;
/// A test server on a loaded machine now and then drops or repeats a block of what it plays
/// (heard as a broken loop even where the tone is right): what is heard is judged on up to this
/// many recordings or presses. A wrong tone fails every one.
constexpr int kRecordingAttempts = 3;

/// Waits, with the caller's events handled, until `recorder` holds `frames` frames; false at
/// the deadline.
bool recordUntil(const MonitorRecorder& recorder, qint64 frames, int timeoutMs = 10000);

/// Starts `recorder` and waits until it delivers (its first tenth of a second): false, with the
/// reason in `error`, when it cannot record or nothing arrives.
bool startRecording(MonitorRecorder& recorder, QString* error);

/// Clicks string `n` of the tuner's `window` and returns where `tone` starts looping from its
/// first sample, no later than kClickSlack after the click, heard for at least `minRun` frames;
/// -1 when none of kRecordingAttempts presses was heard so.
qint64 pressAndHear(MonitorRecorder& recorder, const desktop::ClientWindow& window, int n,
                    const std::vector<qint16>& tone, qint64 minRun);

} // namespace sonaveld::harness
