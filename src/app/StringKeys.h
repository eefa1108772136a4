// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace sonaveld {

/// The keys that click a window's buttons, by the character they type and by where they sit.
///
/// A key bound as "1" or "M" clicks its button when it types that character, on any layout that
/// has it, and also when the key pressed sits where that character sits on a US keyboard,
/// whatever the layout makes it type: AZERTY's top row types &, é, " ... unshifted, and a
/// Cyrillic layout has no M. The place is told by the key's hardware code (an XKB keycode, the
/// evdev code plus 8, on X11 and on Wayland). A key by place counts only when nothing in the
/// window took it (it reaches the window itself) and no Ctrl, Alt or Meta is held, so it never
/// takes text from a control that reads keys. Held down, a key clicks once: a repeated click
/// would restart the tone over and over.
class StringKeys : public QObject
{
    Q_OBJECT
public:
    /// Watches the keys of `window` (and is its child).
    explicit StringKeys(QWidget* window);

    /// `key` (Qt::Key_0..Key_9 or Qt::Key_A..Key_Z) clicks `button`, whose tool tip and
    /// accessible description then name the key ("Key 1").
    template <class Button> void bind(Qt::Key key, Button* button)
    {
        add(key, button, [button] { button->click(); });
    }

    /// The XKB keycode of the key that types `key` on a US keyboard, or 0 when it has none
    /// here.
    static quint32 usKeycode(Qt::Key key);

    /// How the tool tip names `key`: "Key 1", "Key M".
    static QString keyName(Qt::Key key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding
    {
        QPointer<QWidget> button;
        std::function<void()> click;
    };

    void add(Qt::Key key, QWidget* button, std::function<void()> click);

    QWidget* m_window;
    QHash<quint32, Binding> m_byKeycode;
};

} // namespace sonaveld
