// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shared sound server connection: requests run in order on a ready context, an unreachable
// server answers them with "no context" at once, and values come back on the GUI thread.

#include "PulseConnection.h"

#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include "SoundServer.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/volume.h>

#include <memory>

using sonaveld::PulseConnection;
namespace soundserver = sonaveld::harness::soundserver;

class PulseConnectionTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void runsRequestsInOrderAndAnswersOnTheGuiThread();
    void unreachableServerAnswersWithoutContext();
    void closingDeliversWhatWasSent();
};

void PulseConnectionTest::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("PULSE_SERVER"),
             "no sound server: run under scripts/with-test-services.sh");
}

void PulseConnectionTest::runsRequestsInOrderAndAnswersOnTheGuiThread()
{
    PulseConnection connection("sonaveld test");
    QList<int> order; // touched only on the GUI thread, by postToGui() work
    QList<QThread*> threads;
    for (int i = 0; i < 3; ++i) { // the first ones wait for the connection, later ones may not
        connection.submit([&connection, &order, &threads, i](pa_context* context) {
            const bool ready = context && pa_context_get_state(context) == PA_CONTEXT_READY;
            connection.postToGui([&order, &threads, i, ready] {
                order.append(ready ? i : -1);
                threads.append(QThread::currentThread());
            });
        });
    }
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 3, 10000);
    connection.submit([&connection, &order](pa_context* context) {
        connection.postToGui(
            [&order, ready = context != nullptr] { order.append(ready ? 3 : -1); });
    });
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 4, 10000);
    QCOMPARE(order, QList<int>({0, 1, 2, 3}));
    for (QThread* thread : threads)
        QCOMPARE(thread, QThread::currentThread());
}

void PulseConnectionTest::unreachableServerAnswersWithoutContext()
{
    // The connection reads the address on its own thread when it connects: it stays wrong
    // until the answers are in.
    const QByteArray server = qgetenv("PULSE_SERVER");
    const auto restore = qScopeGuard([&server] { qputenv("PULSE_SERVER", server); });
    qputenv("PULSE_SERVER", "unix:/nonexistent/sonaveld-test-socket");
    PulseConnection connection("sonaveld test");
    int answers = 0;
    bool anyContext = false;
    for (int i = 0; i < 2; ++i) { // the second request tries again rather than waiting forever
        connection.submit([&connection, &answers, &anyContext](pa_context* context) {
            connection.postToGui([&answers, &anyContext, got = context != nullptr] {
                ++answers;
                anyContext |= got;
            });
        });
    }
    QTRY_COMPARE_WITH_TIMEOUT(answers, 2, 10000);
    QVERIFY(!anyContext);
}

void PulseConnectionTest::closingDeliversWhatWasSent()
{
    const QByteArray server = qgetenv("PULSE_SERVER");
    const auto restore = qScopeGuard([&] { soundserver::setFullVolume(server); });
    QVERIFY(soundserver::setFullVolume(server));
    for (const int percent : {40, 60, 30}) {
        auto connection = std::make_unique<PulseConnection>("sonaveld test");
        bool ready = false;
        connection->submit([&](pa_context* context) {
            connection->postToGui([&ready, up = context != nullptr] { ready = up; });
        });
        QTRY_VERIFY_WITH_TIMEOUT(ready, 10000);
        // A volume set as the window closes: asked for, then the connection ends at once.
        connection->submit([percent](pa_context* context) {
            pa_cvolume volume;
            pa_cvolume_set(&volume, 2, pa_volume_t(PA_VOLUME_NORM * percent / 100));
            if (pa_operation* set =
                    pa_context_set_sink_volume_by_name(context, "tuner", &volume, nullptr, nullptr))
                pa_operation_unref(set);
        });
        connection.reset();
        const QString expected =
            QStringLiteral("%1 %1").arg(qint64(PA_VOLUME_NORM) * percent / 100);
        QTRY_COMPARE_WITH_TIMEOUT(soundserver::sinkVolume(server), expected, 5000);
    }
}

QTEST_GUILESS_MAIN(PulseConnectionTest)
#include "PulseConnectionTest.moc"
