// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StringKeys.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>

namespace sonaveld {

namespace {

// XKB keycodes are the kernel's evdev key codes plus 8.
constexpr quint32 kXkbOffset = 8;
// The evdev codes of the US keyboard's rows: 1..9 then 0 from KEY_1 (2), the three letter rows
// from KEY_Q (16), KEY_A (30) and KEY_Z (44).
constexpr quint32 kDigitRow = 2;
constexpr struct
{
    const char* letters;
    quint32 first;
} kLetterRows[] = {{"QWERTYUIOP", 16}, {"ASDFGHJKL", 30}, {"ZXCVBNM", 44}};

} // namespace

StringKeys::StringKeys(QWidget* window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

quint32 StringKeys::usKeycode(Qt::Key key)
{
    if (key >= Qt::Key_1 && key <= Qt::Key_9)
        return kXkbOffset + kDigitRow + quint32(key - Qt::Key_1);
    if (key == Qt::Key_0)
        return kXkbOffset + kDigitRow + 9;
    for (const auto& row : kLetterRows) {
        for (quint32 i = 0; row.letters[i]; ++i) {
            if (key == Qt::Key(row.letters[i]))
                return kXkbOffset + row.first + i;
        }
    }
    return 0;
}

QString StringKeys::keyName(Qt::Key key)
{
    return tr("Key %1").arg(QKeySequence(key).toString(QKeySequence::NativeText));
}

void StringKeys::add(Qt::Key key, QWidget* button, std::function<void()> click)
{
    // By character: a shortcut of the window, which a control reading that key claims first.
    auto* shortcut = new QShortcut(QKeySequence(key), m_window);
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, button, click);

    if (const quint32 keycode = usKeycode(key))
        m_byKeycode.insert(keycode, {button, std::move(click)});

    const QString name = keyName(key);
    button->setToolTip(name);
    button->setAccessibleDescription(name);
}

bool StringKeys::eventFilter(QObject* watched, QEvent* event)
{
    // A key press reaches the window itself only when its focused control (if any) let it
    // through; a key that types a bound character never gets here (its shortcut took it).
    if (watched != m_window || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const auto binding = m_byKeycode.constFind(key->nativeScanCode());
    if (binding == m_byKeycode.cend() || !binding->button)
        return false;
    if (!key->isAutoRepeat() && binding->button->isEnabled())
        binding->click();
    return true;
}

} // namespace sonaveld
