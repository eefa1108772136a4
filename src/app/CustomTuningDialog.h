// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;

namespace sonaveld {
class SkinManager;
class TextLabel;
class ThemedButton;
class ThemedPanel;
class WindowFrame;
} // namespace sonaveld

/// The player's own tuning: each string by note name and octave ("D2", "F#3") or by frequency
/// ("75.5 Hz"), shown as read at the reference pitch while it is typed, with the reason when an
/// entry cannot be played. OK takes the six entries only when all of them can; Cancel, Escape
/// and requests to close it leave them as they were. A dialog wearing its own frame.
class CustomTuningDialog : public QDialog
{
    Q_OBJECT
public:
    /// `skinManager` (the main window's) must outlive the dialog; `parent` is the main window.
    CustomTuningDialog(sonaveld::SkinManager* skinManager, QWidget* parent);

    /// The window's own frame and title bar around its client area.
    sonaveld::WindowFrame* frame() const { return m_frame; }

    /// Shows the six entries (string 1 first) read at `referencePitch`, modally; true when the
    /// player confirmed them with OK, and entries() holds them.
    bool edit(const std::array<QString, 6>& entries, int referencePitch);
    std::array<QString, 6> entries() const;

    QLineEdit* entryField(int string) const { return m_fields[size_t(string - 1)]; }
    sonaveld::ThemedButton* okButton() const { return m_ok; }
    sonaveld::ThemedButton* cancelButton() const { return m_cancel; }
    /// The reason the first unplayable entry gives, or empty.
    QString error() const;

private:
    void check();

    sonaveld::WindowFrame* m_frame;
    int m_referencePitch = 440;
    std::array<QLineEdit*, 6> m_fields{};
    std::array<sonaveld::TextLabel*, 6> m_readings{};
    QLabel* m_error;
    sonaveld::ThemedButton* m_ok;
    sonaveld::ThemedButton* m_cancel;
};
