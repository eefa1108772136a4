// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys by character and by place: what the main window does with the keys of other layouts, and
// that a control reading keys keeps them. Key presses are delivered as the window system
// delivers them: the window's shortcuts first, then the focused control and up to the window.
// (The same on a real X server with French and Russian layouts: tests/e2e/TunerEndToEndTest.)

#include "StringKeys.h"
#include "RecordingServices.h"
#include "ResourceCatalog.h"
#include "ThemedToolBar.h"
#include "ToolButton.h"
#include "Unit1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace sonaveld;
using namespace sonaveld::testing;
using Call = RecordingSound::Call;

namespace {

// A key as a layout types it: the key and text it gives, and the XKB keycode of where it sits.
struct TypedKey
{
    Qt::Key key;
    QString text;
    quint32 keycode;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    bool autoRepeat = false;
};

// XKB keycodes of the US top row's 1 to 6 and of the key where M sits.
constexpr quint32 kTopRow1 = 10;
constexpr quint32 kWhereMSits = 58;

void press(QWidget* focus, const TypedKey& typed)
{
    if (qt_sendShortcutOverrideEvent(focus, 0, typed.key, typed.modifiers, typed.text,
                                     typed.autoRepeat))
        return;
    QKeyEvent event(QEvent::KeyPress, typed.key, typed.modifiers, typed.keycode, 0, 0, typed.text,
                    typed.autoRepeat);
    QApplication::sendEvent(focus, &event);
}

} // namespace

Q_DECLARE_METATYPE(TypedKey)

class StringKeysTest : public QObject
{
    Q_OBJECT
private slots:
    void usKeycodes();
    void keysOfAnyLayoutClick_data();
    void keysOfAnyLayoutClick();
    void aControlReadingKeysKeepsThem();
};

void StringKeysTest::usKeycodes()
{
    QCOMPARE(StringKeys::usKeycode(Qt::Key_1), kTopRow1);
    QCOMPARE(StringKeys::usKeycode(Qt::Key_6), kTopRow1 + 5);
    QCOMPARE(StringKeys::usKeycode(Qt::Key_0), kTopRow1 + 9);
    QCOMPARE(StringKeys::usKeycode(Qt::Key_Q), 24u);
    QCOMPARE(StringKeys::usKeycode(Qt::Key_L), 46u);
    QCOMPARE(StringKeys::usKeycode(Qt::Key_M), kWhereMSits);
    QCOMPARE(StringKeys::usKeycode(Qt::Key_F1), 0u);
}

void StringKeysTest::keysOfAnyLayoutClick_data()
{
    QTest::addColumn<QList<TypedKey>>("keys");
    QTest::addColumn<QList<int>>("played"); // tones asked for, in order; 0: stop
    const auto top = [](int n) { return kTopRow1 + quint32(n - 1); };
    QTest::newRow("US: each key clicks once")
        << QList<TypedKey>{{Qt::Key_1, QStringLiteral("1"), top(1)},
                           {Qt::Key_M, QStringLiteral("m"), kWhereMSits}}
        << QList<int>{1, 0};
    QTest::newRow("AZERTY top row unshifted")
        << QList<TypedKey>{{Qt::Key_Ampersand, QStringLiteral("&"), top(1)},
                           {Qt::Key_Eacute, QStringLiteral("é"), top(2)},
                           {Qt::Key_QuoteDbl, QStringLiteral("\""), top(3)},
                           {Qt::Key_Apostrophe, QStringLiteral("'"), top(4)},
                           {Qt::Key_ParenLeft, QStringLiteral("("), top(5)},
                           {Qt::Key_Minus, QStringLiteral("-"), top(6)}}
        << QList<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("AZERTY shifted types the digit: once")
        << QList<TypedKey>{{Qt::Key_2, QStringLiteral("2"), top(2), Qt::ShiftModifier}}
        << QList<int>{2};
    // AZERTY's M sits right of L; the key where M sits on a US keyboard types a comma.
    QTest::newRow("AZERTY: M and the place of M both mute")
        << QList<TypedKey>{{Qt::Key_3, QStringLiteral("3"), top(3), Qt::ShiftModifier},
                           {Qt::Key_M, QStringLiteral("m"), 47},
                           {Qt::Key_Comma, QStringLiteral(","), kWhereMSits}}
        << QList<int>{3, 0, 0};
    QTest::newRow("Russian: the place of M mutes")
        << QList<TypedKey>{{Qt::Key_5, QStringLiteral("5"), top(5)},
                           {Qt::Key(0x44c), QStringLiteral("ь"), kWhereMSits}}
        << QList<int>{5, 0};
    QTest::newRow("held down: no repeats")
        << QList<TypedKey>{{Qt::Key_Ampersand, QStringLiteral("&"), top(1)},
                           {Qt::Key_Ampersand, QStringLiteral("&"), top(1), Qt::NoModifier, true}}
        << QList<int>{1};
    QTest::newRow("with Ctrl or Alt: not ours")
        << QList<TypedKey>{{Qt::Key_Ampersand, QStringLiteral("&"), top(1), Qt::ControlModifier},
                           {Qt::Key_Eacute, QStringLiteral("é"), top(2), Qt::AltModifier}}
        << QList<int>{};
    QTest::newRow("other keys: nothing")
        << QList<TypedKey>{{Qt::Key_A, QStringLiteral("a"), 24},
                           {Qt::Key_Egrave, QStringLiteral("è"), top(7)}}
        << QList<int>{};
}

void StringKeysTest::keysOfAnyLayoutClick()
{
    QFETCH(QList<TypedKey>, keys);
    QFETCH(QList<int>, played);
    RecordingSound sound;
    RecordingVolume volume;
    TForm1 form({sound, volume});
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);

    for (const TypedKey& key : keys)
        press(focus, key);

    QCOMPARE(sound.calls.size(), played.size());
    for (qsizetype i = 0; i < played.size(); ++i) {
        const Call& call = sound.calls[i];
        if (played[i] == 0) {
            QCOMPARE(call.kind, Call::Stop);
            continue;
        }
        const QByteArrayView tone =
            ResourceCatalog::find(u"WAVE", QStringLiteral("st%1").arg(played[i]));
        QVERIFY2(call.kind == Call::Play && call.data == tone.data(),
                 qPrintable(QStringLiteral("call %1").arg(i)));
    }
    QCOMPARE(QApplication::focusWidget(), focus);
}

void StringKeysTest::aControlReadingKeysKeepsThem()
{
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* button = new QPushButton(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(edit);
    layout->addWidget(button);
    int clicks = 0;
    connect(button, &QPushButton::clicked, &window, [&clicks] { ++clicks; });
    auto* keys = new StringKeys(&window);
    keys->bind(Qt::Key_1, button);
    keys->bind(Qt::Key_M, button);
    QCOMPARE(button->toolTip(), QStringLiteral("Key M"));
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();

    // AZERTY's 1 key unshifted and shifted, the Russian key where M sits, and M itself.
    press(edit, {Qt::Key_Ampersand, QStringLiteral("&"), kTopRow1});
    press(edit, {Qt::Key_1, QStringLiteral("1"), kTopRow1, Qt::ShiftModifier});
    press(edit, {Qt::Key(0x44c), QStringLiteral("ь"), kWhereMSits});
    press(edit, {Qt::Key_M, QStringLiteral("m"), kWhereMSits});
    QCOMPARE(edit->text(), QStringLiteral("&1ьm"));
    QCOMPARE(clicks, 0);

    // With the focus on the button, which reads no such keys, they click.
    button->setFocus();
    press(button, {Qt::Key_Ampersand, QStringLiteral("&"), kTopRow1});
    press(button, {Qt::Key(0x44c), QStringLiteral("ь"), kWhereMSits});
    QCOMPARE(clicks, 2);
}

QTEST_MAIN(StringKeysTest)
#include "StringKeysTest.moc"
