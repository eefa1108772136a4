// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real sonaveld executable as a screen reader meets it: through the AT-SPI registry on the
// accessibility bus (scripts/with-accessibility-bus.sh), on the real X server, heard through the
// test sound server's null sink.

#include "Desktop.h"
#include "MonitorRecorder.h"
#include "ResourceCatalog.h"
#include "SoundServer.h"
#include "ToneMatch.h"
#include "Tools.h"
#include "TunerProcess.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <numbers>

using namespace sonaveld;
using namespace sonaveld::harness;

namespace {

// Sample rate of the generated sine file; the tests also read recorder frame counts at this rate,
// so kRate / 10 is a tenth of a second and kRate / 2 half a second.
constexpr qint64 kRate = 44100;

// What assistive tools call the string buttons, string 1 first.
constexpr const char16_t* kStringNames[] = {
    u"String 1, high E, 329.63 Hz", u"String 2, B, 246.94 Hz", u"String 3, G, 196.00 Hz",
    u"String 4, D, 146.83 Hz",      u"String 5, A, 110.00 Hz", u"String 6, low E, 82.41 Hz"};

// The action that presses a button or follows a link.
const QString kPress = QStringLiteral("Press");

// Bits of AT-SPI's state set (AtspiStateType): a checked button, a pressed one (how some
// toolkits show a toggle that is down), an object on screen.
constexpr int kStateChecked = 4;
// hasState reads these as bit indices into the two 32-bit words of the state set; 20 and 25 both
// fall in the first word.
constexpr int kStatePressed = 20;
constexpr int kStateShowing = 25;

// Two seconds of a sine at a whole number of hertz as a 16-bit mono WAVE file.
QByteArray sineWave(int hertz)
{
    // Two seconds at 44100 Hz is 88200 frames; with 2 bytes each after the 44-byte header the file
    // is 176444 bytes.
    const int frames = 2 * int(kRate);
    QByteArray wave(44 + frames * 2, '\0');
    char* out = wave.data();
    // Writes `value` little-endian, lowest byte first, and moves `out` past the bytes written.
    const auto put = [&out](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            *out++ = char((value >> (8 * i)) & 0xff);
    };
    out = std::copy_n("RIFF", 4, out);
    // The RIFF size counts everything after its first 8 bytes: the remaining 36 header bytes plus
    // the samples.
    put(quint32(36 + frames * 2), 4);
    out = std::copy_n("WAVEfmt ", 8, out);
    // A 16-byte PCM format body: tag 1, one channel, the rate, 2 bytes per second per hertz, a
    // block alignment of 2 and 16 bits per sample.
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(quint32(kRate), 4);
    put(quint32(kRate * 2), 4);
    put(2, 2);
    put(16, 2);
    out = std::copy_n("data", 4, out);
    put(quint32(frames * 2), 4);
    // Amplitude 0.3 keeps the peak near 9830; casting through qint16 to quint16 keeps the
    // two's-complement bits that put writes.
    for (int i = 0; i < frames; ++i)
        put(quint16(qint16(
                std::lround(0.3 * 32767 * std::sin(2.0 * std::numbers::pi * hertz * i / kRate)))),
            2);
    return wave;
}

// One object of an application's accessible tree: a bus name and an object path.
struct Node
{
    // Empty in a default-constructed Node, which isNull treats as "not found".
    QString service;
    QString path;
    bool isNull() const { return service.isEmpty(); }
};

// A minimal AT-SPI client: what a screen reader asks of the registry and the applications.
class AtSpi
{
public:
    // Must run before any other method: every query goes through m_bus, which stays unconnected
    // until the session bus has given the address of the accessibility bus.
    bool connect(QString* error)
    {
        QDBusMessage ask = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
            QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
        const QDBusReply<QString> address = QDBusConnection::sessionBus().call(ask);
        if (!address.isValid()) {
            *error = QStringLiteral("no accessibility bus on the session bus: ") +
                     address.error().message();
            return false;
        }
        // A separate connection, named "a11y", to the bus whose address the session bus returned.
        m_bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("a11y"));
        if (!m_bus.isConnected()) {
            *error = QStringLiteral("cannot connect to the accessibility bus ") + address.value();
            return false;
        }
        return true;
    }

    // The root of the application that process `pid` has registered, or null.
    Node application(qint64 pid)
    {
        // The registry root's children are the registered applications, matched by the process
        // that owns each bus name.
        for (const Node& app : children(registryRoot())) {
            const QDBusReply<uint> owner = m_bus.interface()->servicePid(app.service);
            if (owner.isValid() && owner.value() == pid)
                return app;
        }
        return {};
    }

    // The applications in the registry and their processes, for failure messages.
    QString registered()
    {
        QStringList apps;
        for (const Node& app : children(registryRoot()))
            apps << app.service + QLatin1Char('=') +
                        QString::number(m_bus.interface()->servicePid(app.service).value());
        return apps.join(QLatin1Char(' '));
    }

    QList<Node> children(const Node& node)
    {
        QList<Node> result;
        // GetChildren answers with an array of (bus name, object path) structures; an error reply
        // or an empty one leaves the list empty.
        const QDBusMessage reply = call(node, "Accessible", "GetChildren");
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return result;
        const auto arg = reply.arguments().first().value<QDBusArgument>();
        arg.beginArray();
        while (!arg.atEnd()) {
            QString service;
            QDBusObjectPath path;
            arg.beginStructure();
            arg >> service >> path;
            arg.endStructure();
            result.push_back({service, path.path()});
        }
        arg.endArray();
        return result;
    }

    QString name(const Node& node) { return property(node, "Accessible", "Name").toString(); }

    QString roleName(const Node& node)
    {
        return first(call(node, "Accessible", "GetRoleName")).toString();
    }

    // Any reply that is not exactly two words reads as false; state / 32 picks the word and state
    // % 32 the bit, so state 25 is bit 25 of word 0.
    bool hasState(const Node& node, int state)
    {
        const QDBusMessage reply = call(node, "Accessible", "GetState");
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return false;
        QList<uint> words;
        reply.arguments().first().value<QDBusArgument>() >> words;
        return words.size() == 2 && (words[state / 32] >> (state % 32)) & 1u;
    }

    QStringList actionNames(const Node& node)
    {
        // A failed property read converts to 0, so an object whose actions cannot be read reports
        // none.
        const int count = property(node, "Action", "NActions").toInt();
        QStringList names;
        for (int i = 0; i < count; ++i)
            names.push_back(first(call(node, "Action", "GetName", {QVariant(i)})).toString());
        return names;
    }

    bool doAction(const Node& node, const QString& action)
    {
        // Actions are invoked by index, so the name is looked up first; false when the action is
        // absent or DoAction does not answer true.
        const int index = int(actionNames(node).indexOf(action));
        return index >= 0 && first(call(node, "Action", "DoAction", {QVariant(index)})).toBool();
    }

    QVariant value(const Node& node, const QString& which)
    {
        return property(node, "Value", which);
    }

    bool setValue(const Node& node, double value)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(
            node.service, node.path, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Set"));
        // Properties.Set takes the new value as a variant, hence the QDBusVariant wrapper; success
        // means only that a normal reply came back.
        message.setArguments({QStringLiteral("org.a11y.atspi.Value"),
                              QStringLiteral("CurrentValue"),
                              QVariant::fromValue(QDBusVariant(value))});
        return m_bus.call(message, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
    }

    // Every object below `root` (depth first), by name; "" collects the unnamed.
    QMultiHash<QString, Node> named(const Node& root)
    {
        // Duplicate names are kept as separate entries, and value(name) returns the one inserted
        // last.
        QMultiHash<QString, Node> found;
        QList<Node> pending = children(root);
        // pending is used as a queue, taken from the front and extended at the back, so the tree
        // is walked level by level; the 500-object limit bounds each walk.
        for (int visited = 0; !pending.isEmpty() && visited < 500; ++visited) {
            const Node node = pending.takeFirst();
            found.insert(name(node), node);
            pending += children(node);
        }
        return found;
    }

    // Recursive and unbounded, two spaces of indent per level; used only to build failure
    // messages.
    QString dump(const Node& node, int depth = 0)
    {
        QString out = QString(depth * 2, u' ') + roleName(node) + QStringLiteral(" \"") +
                      name(node) + QStringLiteral("\"\n");
        for (const Node& child : children(node))
            out += dump(child, depth + 1);
        return out;
    }

private:
    static Node registryRoot()
    {
        return {QStringLiteral("org.a11y.atspi.Registry"),
                QStringLiteral("/org/a11y/atspi/accessible/root")};
    }

    QDBusMessage call(const Node& node, const QString& interface, const QString& method,
                      const QVariantList& arguments = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(
            node.service, node.path, QStringLiteral("org.a11y.atspi.") + interface, method);
        message.setArguments(arguments);
        // Each call blocks for at most 5 seconds.
        return m_bus.call(message, QDBus::Block, 5000);
    }

    QVariant property(const Node& node, const QString& interface, const QString& name)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(
            node.service, node.path, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
        message.setArguments({QStringLiteral("org.a11y.atspi.") + interface, name});
        // Properties.Get wraps the value in a variant that is unwrapped here; an error reply
        // yields an invalid QVariant, which reads as "" or 0.
        return first(m_bus.call(message, QDBus::Block, 5000)).value<QDBusVariant>().variant();
    }

    static QVariant first(const QDBusMessage& reply)
    {
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        return reply.arguments().first();
    }

    // Created unconnected; connect() replaces it.
    QDBusConnection m_bus{QString()};
};

} // namespace

class AccessibilityEndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void controlsAreNamedWithTheirState();
    void stringButtonPressedThroughItsActionIsHeard();
    void downButtonFollowsClicks();
    void volumeSetThroughItsValue();
    void aboutWindowReadsAndClosesWithOk();
    void meterReadsWhatIsHeardWhileTheToneStaysExact();
    void meterReadsAgainstTheRememberedTuning();
    void namesFollowTheLocale_data();
    void namesFollowTheLocale();

private:
    // Starts the tuner under `locale` and finds it in the registry.
    void startTuner(const QString& locale);
    // Waits for the object named `name` in the tuner's tree; null at the deadline.
    Node waitForNamed(const QString& name, int timeoutMs = 10000);
    // Makes the null sink's monitor the default source and opens the meter with L: its reading,
    // once it listens and has heard nothing yet; null at the deadline.
    Node openMeter(const desktop::ClientWindow& window,
                   const QString& atRest = QStringLiteral("No note heard"));
    // The tuners started here remember their choice in this folder (XDG_CONFIG_HOME).
    QTemporaryDir m_config;

    // Path of the program under test, set at build time.
    QString m_executable = QStringLiteral(SONAVELD_EXECUTABLE);
    // The PULSE_SERVER value, passed to pactl, paplay and the sound server helpers.
    QByteArray m_server;
    AtSpi m_atspi;
    // Replaced by each startTuner and released in cleanup.
    std::unique_ptr<TunerProcess> m_tuner;
    // Root of the tuner's accessible tree; empty between tests.
    Node m_app;
};

// Runs once: without an X server, a sound server with a "tuner" sink, the executable or the
// accessibility bus, no test could run.
void AccessibilityEndToEndTest::initTestCase()
{
    // Run under scripts/with-test-services.sh and scripts/with-accessibility-bus.sh.
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "DISPLAY is not set: no X server");
    m_server = qgetenv("PULSE_SERVER");
    QVERIFY2(!m_server.isEmpty(), "PULSE_SERVER is not set: no sound server");
    QVERIFY2(soundserver::hasTunerSink(m_server),
             "the sound server of PULSE_SERVER does not answer or has no sink \"tuner\"");
    QVERIFY2(QFileInfo(m_executable).isExecutable(), qPrintable(m_executable));
    QString error;
    QVERIFY2(m_atspi.connect(&error), qPrintable(error));
    QVERIFY(m_config.isValid());
    // Set before init starts the first tuner, so every tuner of this run uses the temporary
    // folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
}

void AccessibilityEndToEndTest::init()
{
    // Each test starts from full sink volume, before the tuner starts.
    QVERIFY(soundserver::setFullVolume(m_server));
    startTuner(QStringLiteral("C.UTF-8"));
}

void AccessibilityEndToEndTest::startTuner(const QString& locale)
{
    // The previous tuner is released and m_app cleared first, so the lookup below cannot find the
    // old process.
    m_tuner.reset();
    m_app = {};
    m_tuner = std::make_unique<TunerProcess>(m_executable);
    m_tuner->setLocale(locale);
    QVERIFY(m_tuner->start());
    QVERIFY2(!m_tuner->waitForWindow().isEmpty(), qPrintable(m_tuner->state()));
    // Retries the assignment until the registry holds an application owned by the new pid, for up
    // to 20 seconds; on failure it lists what is registered.
    QTRY_VERIFY2_WITH_TIMEOUT(
        !(m_app = m_atspi.application(m_tuner->pid())).isNull(),
        qPrintable(QStringLiteral("the tuner (%1) did not register with the accessibility "
                                  "registry; registered: %2")
                       .arg(m_tuner->pid())
                       .arg(m_atspi.registered())),
        20000);
}

void AccessibilityEndToEndTest::cleanup()
{
    m_tuner.reset();
    m_app = {};
}

Node AccessibilityEndToEndTest::waitForNamed(const QString& name, int timeoutMs)
{
    // Each poll walks the whole tree again, because objects appear only once the window is built;
    // the wait's own result is dropped, so callers test the node for null.
    Node node;
    (void)QTest::qWaitFor(
        [&] {
            node = m_atspi.named(m_app).value(name);
            return !node.isNull();
        },
        timeoutMs);
    return node;
}

void AccessibilityEndToEndTest::controlsAreNamedWithTheirState()
{
    // Waiting for Mute first lets the single snapshot below see a tree that has been built.
    QVERIFY2(!waitForNamed(QStringLiteral("Mute")).isNull(), qPrintable(m_atspi.dump(m_app)));
    const QMultiHash<QString, Node> nodes = m_atspi.named(m_app);
    const QString tree = m_atspi.dump(m_app);

    // Seven buttons, pressable, named for what they play; Mute is the one down (checked).
    QStringList buttons;
    for (const char16_t* name : kStringNames)
        buttons << QString::fromUtf16(name);
    buttons << QStringLiteral("Mute");
    for (const QString& name : std::as_const(buttons)) {
        const Node button = nodes.value(name);
        QVERIFY2(!button.isNull(), qPrintable(name + QStringLiteral(" is missing in\n") + tree));
        QCOMPARE(m_atspi.roleName(button), QStringLiteral("push button"));
        // Only Mute may be checked at start: no string sounds yet.
        QCOMPARE(m_atspi.hasState(button, kStateChecked), name == QStringLiteral("Mute"));
        QVERIFY2(m_atspi.actionNames(button).contains(kPress), qPrintable(name));
    }

    // The bars: sliders in percent; the sink is at 100 % when the tuner starts.
    for (const QString& name : {QStringLiteral("Left volume"), QStringLiteral("Right volume")}) {
        const Node bar = nodes.value(name);
        QVERIFY2(!bar.isNull(), qPrintable(name + QStringLiteral(" is missing in\n") + tree));
        QCOMPARE(m_atspi.roleName(bar), QStringLiteral("slider"));
        QCOMPARE(m_atspi.value(bar, QStringLiteral("MaximumValue")).toDouble(), 100.0);
        QCOMPARE(m_atspi.value(bar, QStringLiteral("MinimumValue")).toDouble(), 0.0);
        // Retried, because the reading of the sink volume may come after the slider appears.
        QTRY_COMPARE_WITH_TIMEOUT(m_atspi.value(bar, QStringLiteral("CurrentValue")).toDouble(),
                                  100.0, 5000);
    }

    // Nothing is left as an anonymous filler.
    QVERIFY2(!tree.contains(QStringLiteral("filler")), qPrintable(tree));
}

void AccessibilityEndToEndTest::stringButtonPressedThroughItsActionIsHeard()
{
    const Node string3 = waitForNamed(QString::fromUtf16(kStringNames[2]));
    const Node mute = waitForNamed(QStringLiteral("Mute"));
    QVERIFY(!string3.isNull() && !mute.isNull());
    // Tone holds the samples of the st3 resource as they should be played; one loop of it is
    // `period` frames long.
    QVERIFY(soundserver::restoreFullVolumeAfterStart(m_server, 3000));
    const std::vector<qint16> tone = toneAsPlayed(ResourceCatalog::find(u"WAVE", u"st3"));
    QVERIFY(!tone.empty());
    const qint64 period = qint64(tone.size());

    MonitorRecorder recorder(m_server);
    QString error;
    QVERIFY2(recorder.start(&error), qPrintable(error));
    // A tenth of a second recorded first ensures the recorder runs before the press; `pressed`
    // marks the frame from which sound is searched.
    QVERIFY(QTest::qWaitFor([&] { return recorder.frames() >= kRate / 10; }, 5000));

    const qint64 pressed = recorder.frames();
    QVERIFY(m_atspi.doAction(string3, kPress));
    qint64 start = -1;
    QTRY_VERIFY2_WITH_TIMEOUT((start = firstSound(recorder.samples(), pressed)) >= 0,
                              "the press was not heard", 10000);
    QVERIFY(QTest::qWaitFor([&] { return recorder.frames() >= start + 2 * period; }, 10000));
    // Searching again from frame 0 must find the same first sound, so nothing sounded before the
    // press.
    QVERIFY2(firstSound(recorder.samples(), 0) == start, "something sounded before the press");
    // At least two whole loops must match, starting from the tone's first sample.
    QVERIFY2(loopRun(recorder.samples(), start, tone) >= 2 * period,
             "what was heard is not ST3 looping from its first sample");
    QVERIFY(m_atspi.hasState(string3, kStateChecked));
    QVERIFY(!m_atspi.hasState(mute, kStateChecked));

    // Mixers see whose stream it is and what it is for.
    QByteArray streams;
    // The tuner's stream must carry its application id, icon name and media role in the sound
    // server's list of sink inputs.
    QVERIFY(runTool(QStringLiteral("pactl"),
                    {QStringLiteral("--server"), QString::fromLocal8Bit(m_server),
                     QStringLiteral("list"), QStringLiteral("sink-inputs")},
                    &streams));
    for (const char* property :
         {"application.id = \"com.example.Sonaveld\"",
          "application.icon_name = \"com.example.Sonaveld\"", "media.role = \"production\""})
        QVERIFY2(streams.contains(property), streams.constData());

    // Mute, through its action too: silence, and Mute is the one down.
    QVERIFY(m_atspi.doAction(mute, kPress));
    QTRY_VERIFY_WITH_TIMEOUT(m_atspi.hasState(mute, kStateChecked), 5000);
    QVERIFY(!m_atspi.hasState(string3, kStateChecked));
    // Half a second is recorded after the mute, and silence is required only from a quarter second
    // (11025 frames) on, which leaves time for the mute to take effect.
    const qint64 muted = recorder.frames();
    QVERIFY(QTest::qWaitFor([&] { return recorder.frames() >= muted + kRate / 2; }, 10000));
    recorder.stop();
    QVERIFY2(recorder.failure().isEmpty(), qPrintable(recorder.failure()));
    QCOMPARE(firstSound(recorder.samples(), muted + kRate / 4), qint64(-1));
}

void AccessibilityEndToEndTest::downButtonFollowsClicks()
{
    // A screen reader tells which string sounds by the one button down among the seven: string
    // buttons 1 to 6 as 1 to 6, Mute as 0.
    const desktop::ClientWindow window = m_tuner->waitForWindow();
    QVERIFY(!window.isEmpty());
    // Mute is index 0 and string n is index n, so each index in down() equals the button's number.
    QList<Node> buttons{waitForNamed(QStringLiteral("Mute"))};
    for (const char16_t* name : kStringNames)
        buttons << waitForNamed(QString::fromUtf16(name));
    for (const Node& button : std::as_const(buttons))
        QVERIFY2(!button.isNull(), qPrintable(m_atspi.dump(m_app)));
    // Toggled buttons may expose "down" as checked or as pressed, so either counts.
    const auto down = [&] {
        QList<int> result;
        for (int n = 0; n < buttons.size(); ++n)
            if (m_atspi.hasState(buttons[n], kStateChecked) ||
                m_atspi.hasState(buttons[n], kStatePressed))
                result << n;
        return result;
    };
    QCOMPARE(down(), QList<int>{0});

    // Clicked with the pointer on the X server: string 3, then string 6 in its place, then Mute,
    // after which no string is down.
    for (int n : {3, 6, 0}) {
        QVERIFY(desktop::click(window, n == 0 ? TunerProcess::muteButton()
                                              : TunerProcess::stringButton(n)));
        QTRY_COMPARE_WITH_TIMEOUT(down(), QList<int>{n}, 5000);
    }
    QVERIFY2(m_tuner->isRunning(), qPrintable(m_tuner->state()));
}

void AccessibilityEndToEndTest::volumeSetThroughItsValue()
{
    const Node left = waitForNamed(QStringLiteral("Left volume"));
    const Node right = waitForNamed(QStringLiteral("Right volume"));
    QVERIFY(!left.isNull() && !right.isNull());
    QVERIFY(soundserver::restoreFullVolumeAfterStart(m_server, 3000));

    // Half of the range on the left bar; "Synchronize" takes the right one along, and the
    // sound output follows: both channels at the same level, about half of the full one.
    QVERIFY(m_atspi.setValue(left, 50.0));
    QTRY_COMPARE_WITH_TIMEOUT(m_atspi.value(right, QStringLiteral("CurrentValue")).toDouble(), 50.0,
                              5000);
    QCOMPARE(m_atspi.value(left, QStringLiteral("CurrentValue")).toDouble(), 50.0);
    QStringList channels;
    QTRY_VERIFY_WITH_TIMEOUT(
        (channels = soundserver::sinkVolume(m_server).split(QLatin1Char(' '))).size() == 2 &&
            channels[0] != soundserver::fullVolume().section(QLatin1Char(' '), 0, 0),
        5000);
    QCOMPARE(channels[0], channels[1]);
    // 65536 is the sound server's normal (100 %) volume, so half the range should be about 32768
    // on each channel.
    QVERIFY2(std::abs(channels[0].toDouble() / 65536.0 - 0.5) < 0.01, qPrintable(channels[0]));
}

void AccessibilityEndToEndTest::aboutWindowReadsAndClosesWithOk()
{
    // The About window's objects join the same application tree once About is pressed.
    const Node about = waitForNamed(QStringLiteral("About"));
    QVERIFY(!about.isNull());
    QVERIFY(m_atspi.doAction(about, kPress));
    QVERIFY2(!waitForNamed(QStringLiteral("OK")).isNull(), qPrintable(m_atspi.dump(m_app)));

    const QMultiHash<QString, Node> nodes = m_atspi.named(m_app);
    const QString tree = m_atspi.dump(m_app);
    struct Expected
    {
        QString name;
        QString role;
    };
    const Expected expected[] = {
        {QStringLiteral("Guitar Sonaveld"), QStringLiteral("label")},
        {QStringLiteral("version 1.0"), QStringLiteral("label")},
        {QStringLiteral("Address for your remarks:"), QStringLiteral("label")},
        {QStringLiteral("sonaveld@example.com"), QStringLiteral("link")},
        {QStringLiteral("Information and new versions:"), QStringLiteral("label")},
        {QStringLiteral("https://www.example.com/sonaveld/"), QStringLiteral("link")},
        {QStringLiteral("OK"), QStringLiteral("push button")},
    };
    for (const Expected& e : expected) {
        const Node node = nodes.value(e.name);
        QVERIFY2(!node.isNull(), qPrintable(e.name + QStringLiteral(" is missing in\n") + tree));
        QCOMPARE(m_atspi.roleName(node), e.role);
    }

    // Hidden, not destroyed: the window stays in the tree, no longer showing.
    const Node ok = nodes.value(QStringLiteral("OK"));
    QVERIFY(m_atspi.hasState(ok, kStateShowing));
    QVERIFY(m_atspi.doAction(ok, kPress));
    QTRY_VERIFY2_WITH_TIMEOUT(!m_atspi.hasState(ok, kStateShowing),
                              "OK did not close the About window", 5000);
    QVERIFY2(m_tuner->isRunning(), qPrintable(m_tuner->state()));
}

Node AccessibilityEndToEndTest::openMeter(const desktop::ClientWindow& window,
                                          const QString& atRest)
{
    // The null sink's monitor is the server's default source: the meter hears what plays.
    if (!runTool(QStringLiteral("pactl"),
                 {QStringLiteral("--server"), QString::fromLocal8Bit(m_server),
                  QStringLiteral("set-default-source"), QStringLiteral("tuner.monitor")}))
        return {};
    Node reading;
    (void)QTest::qWaitFor(
        [&] {
            // Each round first checks whether the meter already shows its resting text, so a meter
            // that is already open is not toggled again.
            if (!(reading = m_atspi.named(m_app).value(atRest)).isNull())
                return true;
            // Each round clicks the window at its resting place before pressing L, then waits up
            // to 3 seconds; rounds repeat for up to 20 seconds.
            desktop::click(window, TunerProcess::restingPlace());
            desktop::key({QStringLiteral("l")});
            return QTest::qWaitFor(
                [&] { return !(reading = m_atspi.named(m_app).value(atRest)).isNull(); }, 3000);
        },
        20000);
    return reading;
}

void AccessibilityEndToEndTest::meterReadsWhatIsHeardWhileTheToneStaysExact()
{
    const desktop::ClientWindow window = m_tuner->waitForWindow();
    QVERIFY(!window.isEmpty());
    const Node string5 = waitForNamed(QString::fromUtf16(kStringNames[4]));
    const Node mute = waitForNamed(QStringLiteral("Mute"));
    QVERIFY(!string5.isNull() && !mute.isNull());
    QVERIFY(soundserver::restoreFullVolumeAfterStart(m_server, 3000));

    // L opens the meter, which listens and has heard nothing yet.
    QVERIFY2(!openMeter(window).isNull(), qPrintable(m_atspi.dump(m_app)));
    QVERIFY2(!waitForNamed(QStringLiteral("Tuning meter")).isNull(),
             qPrintable(m_atspi.dump(m_app)));

    // The A string's tone: read as in tune, and still bit for bit what the file holds.
    const std::vector<qint16> tone = toneAsPlayed(ResourceCatalog::find(u"WAVE", u"st5"));
    QVERIFY(!tone.empty());
    const qint64 period = qint64(tone.size());
    MonitorRecorder recorder(m_server);
    QString error;
    QVERIFY2(recorder.start(&error), qPrintable(error));
    QVERIFY(QTest::qWaitFor([&] { return recorder.frames() >= kRate / 10; }, 5000));
    const qint64 pressed = recorder.frames();
    QVERIFY(m_atspi.doAction(string5, kPress));
    // The in-tune reading must appear while the tone plays, and the recording then checks that the
    // played samples were unchanged.
    QTRY_VERIFY2_WITH_TIMEOUT(!m_atspi.named(m_app).value(QStringLiteral("A2, in tune")).isNull(),
                              qPrintable(m_atspi.dump(m_app)), 15000);
    qint64 start = -1;
    QTRY_VERIFY_WITH_TIMEOUT((start = firstSound(recorder.samples(), pressed)) >= 0, 10000);
    QVERIFY(QTest::qWaitFor([&] { return recorder.frames() >= start + 3 * period; }, 10000));
    recorder.stop();
    QVERIFY2(recorder.failure().isEmpty(), qPrintable(recorder.failure()));
    QVERIFY2(loopRun(recorder.samples(), start, tone) >= 3 * period,
             "the tone was not bit-exact while the meter listened");

    // A tone from elsewhere, 16 cents sharp of A2 (111 Hz), once the tuner is muted.
    QVERIFY(m_atspi.doAction(mute, kPress));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("a2-sharp.wav"));
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(sineWave(111));
    }
    QProcess player;
    player.start(QStringLiteral("paplay"),
                 {QStringLiteral("--server"), QString::fromLocal8Bit(m_server), file});
    QVERIFY(player.waitForStarted(5000));
    // 111 Hz against A2 at 110 Hz is 1200 × log2(111/110) ≈ 15.7 cents, read as 16 cents sharp.
    QTRY_VERIFY2_WITH_TIMEOUT(
        !m_atspi.named(m_app).value(QStringLiteral("A2, 16 cents sharp")).isNull(),
        qPrintable(m_atspi.dump(m_app)), 15000);
    // The two-second file may still be playing when the reading arrives, so the player is stopped.
    stopProcess(player);

    // Nothing more heard: the reading is held a moment, then the meter rests.
    QTRY_VERIFY_WITH_TIMEOUT(!m_atspi.named(m_app).value(QStringLiteral("No note heard")).isNull(),
                             10000);
    QVERIFY2(m_tuner->isRunning(), qPrintable(m_tuner->state()));
}

void AccessibilityEndToEndTest::meterReadsAgainstTheRememberedTuning()
{
    // Drop D remembered from an earlier run: string 6 plays D2, and the meter reads it in tune.
    const QString settings = m_config.filePath(QStringLiteral(SONAVELD_APP_ID "/sonaveld.conf"));
    QVERIFY(QDir().mkpath(QFileInfo(settings).absolutePath()));
    {
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Tuning]\nName=drop-d\n");
    }
    const auto forget = qScopeGuard([&] { QFile::remove(settings); });
    // The tuner started by init predates the settings file, so a new one is started.
    startTuner(QStringLiteral("C.UTF-8"));
    const desktop::ClientWindow window = m_tuner->waitForWindow();
    QVERIFY(!window.isEmpty());
    // Renamed once the remembered choice is read, after the first frame.
    const Node string6 = waitForNamed(QStringLiteral("String 6, D2, 73.42 Hz"));
    QVERIFY2(!string6.isNull(), qPrintable(m_atspi.dump(m_app)));
    QVERIFY(soundserver::restoreFullVolumeAfterStart(m_server, 3000));
    QVERIFY2(!openMeter(window).isNull(), qPrintable(m_atspi.dump(m_app)));

    QVERIFY(m_atspi.doAction(string6, kPress));
    QTRY_VERIFY2_WITH_TIMEOUT(!m_atspi.named(m_app).value(QStringLiteral("D2, in tune")).isNull(),
                              qPrintable(m_atspi.dump(m_app)), 15000);
    QVERIFY(m_atspi.doAction(waitForNamed(QStringLiteral("Mute")), kPress));
    QVERIFY2(m_tuner->isRunning(), qPrintable(m_tuner->state()));
}

void AccessibilityEndToEndTest::namesFollowTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    // The main window's names, then the About window's after About is pressed.
    QTest::addColumn<QStringList>("main");
    QTest::addColumn<QStringList>("about");
    // The tuning meter's caption and what it says while it hears nothing.
    QTest::addColumn<QStringList>("meter");

    // The German names use a decimal comma in the frequency.
    QTest::newRow("German") << QStringLiteral("de_DE.UTF-8")
                            << QStringList{QStringLiteral("Über"), QStringLiteral("Stumm"),
                                           QStringLiteral("Saite 1, hohes E, 329,63 Hz"),
                                           QStringLiteral("Lautstärke links"),
                                           QStringLiteral("Synchron")}
                            << QStringList{QStringLiteral("Guitar Sonaveld"),
                                           QStringLiteral("Version 1.0"),
                                           QStringLiteral("Adresse für Ihre Hinweise:"),
                                           QStringLiteral("Infos und neue Versionen:"),
                                           QStringLiteral("sonaveld@example.com")}
                            << QStringList{QStringLiteral("Stimmanzeige"),
                                           QStringLiteral("Kein Ton zu hören")};
    // Nothing is translated: exactly the texts as written.
    QTest::newRow("C") << QStringLiteral("C")
                       << QStringList{QStringLiteral("About"), QStringLiteral("Mute"),
                                      QStringLiteral("String 1, high E, 329.63 Hz"),
                                      QStringLiteral("Left volume"), QStringLiteral("Synchronize")}
                       << QStringList{QStringLiteral("Guitar Sonaveld"),
                                      QStringLiteral("version 1.0"),
                                      QStringLiteral("Address for your remarks:"),
                                      QStringLiteral("Information and new versions:"),
                                      QStringLiteral("sonaveld@example.com")}
                       << QStringList{QStringLiteral("Tuning meter"),
                                      QStringLiteral("No note heard")};
}

void AccessibilityEndToEndTest::namesFollowTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, main);
    QFETCH(QStringList, about);
    QFETCH(QStringList, meter);
    // Restarts the tuner that init started under C.UTF-8, now under the row's locale.
    startTuner(locale);
    // main.first() is the About button's name; once it appears the snapshot below is taken.
    QVERIFY2(!waitForNamed(main.first()).isNull(), qPrintable(m_atspi.dump(m_app)));
    const QMultiHash<QString, Node> nodes = m_atspi.named(m_app);
    for (const QString& name : main)
        QVERIFY2(nodes.contains(name),
                 qPrintable(name + QStringLiteral(" is missing in\n") + m_atspi.dump(m_app)));

    const desktop::ClientWindow window = m_tuner->waitForWindow();
    // meter.last() is the translated resting text that openMeter waits for.
    QVERIFY2(!openMeter(window, meter.last()).isNull(), qPrintable(m_atspi.dump(m_app)));
    QVERIFY2(!waitForNamed(meter.first()).isNull(), qPrintable(m_atspi.dump(m_app)));

    // Uses the snapshot taken before the meter opened; the About button is in it.
    QVERIFY(m_atspi.doAction(nodes.value(main.first()), kPress));
    QVERIFY2(!waitForNamed(about.first()).isNull(), qPrintable(m_atspi.dump(m_app)));
    const QMultiHash<QString, Node> shown = m_atspi.named(m_app);
    for (const QString& name : about)
        QVERIFY2(shown.contains(name),
                 qPrintable(name + QStringLiteral(" is missing in\n") + m_atspi.dump(m_app)));
}

QTEST_GUILESS_MAIN(AccessibilityEndToEndTest)
#include "AccessibilityEndToEndTest.moc"
