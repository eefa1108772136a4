// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Stand-ins for the outside world that record what the windows asked of it. For unit-level
// tests of handler logic only; the real services are tested against the real sound server.

#include "DeviceVolume.h"
#include "LinkOpener.h"
#include "SoundCapture.h"
#include "SoundService.h"

#include <QByteArrayView>
#include <QList>
#include <QStringList>

#include <functional>
#include <utility>

namespace sonaveld::testing {

class RecordingSound final : public SoundService
{
public:
    struct Call
    {
        enum Kind { Play, Stop } kind;
        const char* data = nullptr; // where the played bytes live (never copied)
        qsizetype size = 0;
    };

    void playLooping(QByteArrayView wave) override
    {
        calls.push_back({Call::Play, wave.data(), wave.size()});
    }
    void playLoopingShared(const QByteArray& wave) override
    {
        calls.push_back({Call::Play, wave.constData(), wave.size()});
        held = wave;
    }
    void stop() override { calls.push_back({Call::Stop}); }

    QList<Call> calls;
    QByteArray held; // the last shared file, kept as the real service keeps it while it plays
};

class RecordingVolume final : public DeviceVolume
{
public:
    explicit RecordingVolume(quint32 word = 0) : current(word) {}

    /// Answers at once, or, with `deferReads`, only when answerRead() is called: then with the
    /// word the device held when it was asked, as a slow server answers a request it took before
    /// the writes that followed it.
    void read(std::function<void(quint32)> done) override
    {
        if (deferReads) {
            pendingRead = std::move(done);
            pendingAnswer = current;
        } else {
            done(current);
        }
    }
    void answerRead()
    {
        if (auto done = std::exchange(pendingRead, nullptr))
            done(pendingAnswer);
    }
    void write(quint32 word) override
    {
        writes.push_back(word);
        current = word;
    }

    quint32 current;
    QList<quint32> writes;
    bool deferReads = false;
    std::function<void(quint32)> pendingRead;
    quint32 pendingAnswer = 0;
};

/// Records starts and stops; the test reports statuses and pitches through the handlers kept.
class ScriptedCapture final : public SoundCapture
{
public:
    void start(Handlers h) override
    {
        ++starts;
        handlers = std::move(h);
    }
    void stop() override
    {
        ++stops;
        handlers = {};
    }
    bool listening() const { return bool(handlers.status); }
    void report(Status status, const QString& source = {})
    {
        if (handlers.status)
            handlers.status(status, source);
    }
    void hear(double frequency)
    {
        if (handlers.pitch)
            handlers.pitch({frequency, 0.95});
    }

    int starts = 0;
    int stops = 0;
    Handlers handlers;
};

class RecordingLinkOpener final : public LinkOpener
{
public:
    void open(const QString& link) override { links.push_back(link); }

    QStringList links;
};

} // namespace sonaveld::testing
