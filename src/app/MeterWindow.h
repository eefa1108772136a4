// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SoundCapture.h"
#include "TuningReadout.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace sonaveld {
class SkinManager;
class SkinProvider;
class ThemedPanel;
class TuningDisplay;
class WindowFrame;
} // namespace sonaveld

/// The tuning meter: a window of its own beside the main window, showing what the sound input
/// hears (note, cents off, frequency, nearest string). It listens only while it is shown.
///
/// Screen readers get the reading as the display's name ("E2, 3 cents flat"), renewed at most
/// twice a second and only when it changes.
class MeterWindow : public QWidget
{
    Q_OBJECT
public:
    /// `skinManager` is the main window's; `capture` the sound input (none: the meter says there
    /// is no input). Both must outlive the window. `parent` (the main window) keeps this window
    /// above it and out of the task bar.
    MeterWindow(sonaveld::SkinManager* skinManager, sonaveld::SoundCapture* capture,
                QWidget* parent);
    ~MeterWindow() override;

    /// The window's own frame and title bar around its client area.
    sonaveld::WindowFrame* frame() const { return m_frame; }

    static constexpr QSize kClientSize{300, 268};
    /// Space between the main window and the meter.
    static constexpr int kGap = 8;

    sonaveld::SkinProvider* sSkinProvider1;
    sonaveld::ThemedPanel* sPanel1;
    sonaveld::TuningDisplay* Display1;

    /// Places the window beside `main` (outer geometry): at its right, else at its left, kept
    /// on the screen that shows `main`.
    void placeBeside(const QRect& main);

    /// The reading as shown; for tests, hear() feeds it as the capture does.
    const TuningReadout& readout() const { return m_readout; }
    void hear(const sonaveld::HeardPitch& pitch);
    /// Measures against `choice` (its reference pitch and strings) from now on: the strings are
    /// relabelled and a note shown is read again at once.
    void setTunerChoice(const sonaveld::tones::TunerChoice& choice);
    /// The status line's text.
    QString statusText() const;
    /// What screen readers are told now.
    QString spokenText() const;

signals:
    /// The window was shown or hidden (the menu's tick follows it).
    void shownChanged(bool shown);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void createComponents(sonaveld::SkinManager* skinManager);
    void statusChanged(sonaveld::SoundCapture::Status status, const QString& source);
    void labelStrings();
    void tick();
    void refresh();
    void speak();

    sonaveld::WindowFrame* m_frame;
    sonaveld::SoundCapture* m_capture;
    bool m_listening = false; // the capture was started and not stopped since
    sonaveld::SoundCapture::Status m_status = sonaveld::SoundCapture::Status::Stopped;
    QString m_source;
    TuningReadout m_readout;
    std::array<QString, 6> m_stringLabels; // what the strings' plates say
    QElapsedTimer m_clock;
    QString m_numbersNote; // the note whose figures are shown, and since when
    qint64 m_numbersAt = 0;
    QTimer m_frames; // moves the needle while anything moves
    QTimer m_speech; // renews what screen readers are told
};
