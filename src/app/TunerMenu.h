// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TunerChoice.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

class QAction;
class QActionGroup;
class QWidget;
class CustomTuningDialog;

namespace sonaveld {
class ContextMenu;
class WindowFrame;
class SkinManager;
} // namespace sonaveld

/// The main window's context menu, opened by a right click on its client area, the Menu key or
/// Shift+F10 (its window opens it): entries its owner adds first (the tuning meter), then
/// "Reference pitch", "Tuning" (with "Custom..."), "Tone", and "Standard tuning at 440 Hz",
/// which goes back to the default in one click. It shows the choice in use with check marks and
/// reports the player's new choice; it changes nothing itself.
class TunerMenu : public QObject
{
    Q_OBJECT
public:
    /// The menu of the window `frame` is on; the custom tuning dialog takes the theme of
    /// `skinManager`.
    TunerMenu(sonaveld::WindowFrame* frame, sonaveld::SkinManager* skinManager);

    sonaveld::ContextMenu* menu() const { return m_menu; }

    /// Adds an entry before the tuner's own; `shortcut` is the key shown at its right.
    QAction* addEntry(const QString& text, const QString& shortcut = {});

    /// Shows `choice` as the one in use.
    void show(const sonaveld::tones::TunerChoice& choice);

    /// Opens the menu with its top-left corner at `globalPos`.
    void popup(QPoint globalPos);
    /// Opens it from the keyboard: at the middle of `focus` (the focused component), else at the
    /// client area's top-left corner.
    void popupFor(const QWidget* focus);

    /// The custom tuning dialog, made when first needed.
    CustomTuningDialog* customDialog();

    /// The entries, for tests and assistive tools: found by their text.
    QAction* action(const QString& submenu, const QString& text) const;

signals:
    void chosen(const sonaveld::tones::TunerChoice& choice);

private:
    void build();
    void choose(const sonaveld::tones::TunerChoice& choice);
    void editCustomTuning();

    sonaveld::WindowFrame* m_frame;
    QWidget* m_window;
    sonaveld::SkinManager* m_skinManager;
    sonaveld::ContextMenu* m_menu;
    sonaveld::tones::TunerChoice m_choice;
    CustomTuningDialog* m_customDialog = nullptr;
    QAction* m_tunerEntries = nullptr;    // the first of the tuner's own entries
    QAction* m_ownerEntriesEnd = nullptr; // the separator after the owner's entries
    QActionGroup* m_pitches;
    QAction* m_otherPitch;
    QAction* m_higher;
    QAction* m_lower;
    QActionGroup* m_tunings;
    QAction* m_custom;
    QActionGroup* m_colours;
    QAction* m_reset;
};
