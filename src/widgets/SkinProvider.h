// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace sonaveld {

class SkinManager;

/// Draws one window's frame and title bar from the theme. Non-visual; one per window.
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

    BorderIcons borderIcons() const { return m_borderIcons; }
    void setBorderIcons(BorderIcons icons) { m_borderIcons = icons; }

private:
    QWidget* m_window;
    SkinManager* m_manager;
    QString m_section = QStringLiteral("FORM");
    BorderIcons m_borderIcons = BorderIcons(SystemMenu | Minimize);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SkinProvider::BorderIcons)

} // namespace sonaveld
