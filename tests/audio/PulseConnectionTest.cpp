// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shared sound server connection: requests run in order on a ready context, an unreachable
// server answers them with "no context" at once, and values come back on the GUI thread.

#include "PulseConnection.h"

#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include <pulse/context.h>

using sonaveld::PulseConnection;

class PulseConnectionTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void runsRequestsInOrderAndAnswersOnTheGuiThread();
    void unreachableServerAnswersWithoutContext();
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

QTEST_GUILESS_MAIN(PulseConnectionTest)
#include "PulseConnectionTest.moc"
