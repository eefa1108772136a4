// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace sonaveld {

class SkinManager;

/// Which skin and border icons one window's frame and title bar take (a WindowFrame is given
/// it). Non-visual; one per window. Gives its window the skin's window colour, again whenever
/// the manager applies a skin.
class SkinProvider : public QObject
{
    Q_OBJECT
public:
    /// Which title-bar buttons the window carries.
    enum BorderIcon { SystemMenu = 0x1, Minimize = 0x2, Maximize = 0x4 };
    Q_DECLARE_FLAGS(BorderIcons, BorderIcon)

    SkinProvider(QWidget* window, SkinManager* manager);

    QWidget* window() const { return m_window; }
    SkinManager* manager() const { return m_manager; }

    QString section() const { return m_section; }
    void setSection(const QString& section) { m_section = section; }

    /// Without SystemMenu the title bar carries no buttons at all and the window menu only Move
    /// and Size; with it, Close, and Minimise where Minimize is set. Maximise is never offered
    /// (the windows have a fixed size).
    BorderIcons borderIcons() const { return m_borderIcons; }
    void setBorderIcons(BorderIcons icons);

signals:
    /// The border icons changed: the window lays out its title bar again.
    void changed();

private:
    QWidget* m_window;
    SkinManager* m_manager;
    QString m_section = QStringLiteral("FORM");
    BorderIcons m_borderIcons = BorderIcons(SystemMenu | Minimize);

    void applyWindowColor();
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SkinProvider::BorderIcons)

} // namespace sonaveld
