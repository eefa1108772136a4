// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MeterWindow.h"

#include "ColorRef.h"
#include "FontStandIns.h"
#include "SkinProvider.h"
#include "ThemedPanel.h"
#include "TuningDisplay.h"
#include "WindowFrame.h"

#include <QGuiApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <cmath>

using namespace sonaveld;

namespace {

// About one frame of a 60 Hz screen.
constexpr int kFrameMs = 16;
constexpr int kSpeechMs = 500;
constexpr qint64 kNumbersMs = 100;

} // namespace

MeterWindow::MeterWindow(SkinManager* skinManager, SoundCapture* capture, QWidget* parent)
    // A window that belongs to the main window: a dialog to the window system, which keeps it
    // above that one and out of the task bar.
    : QWidget(parent, Qt::Dialog), m_frame(new WindowFrame(this)), m_capture(capture)
{
    labelStrings();
    createComponents(skinManager);
    m_clock.start();
    m_frames.setInterval(kFrameMs);
    connect(&m_frames, &QTimer::timeout, this, &MeterWindow::tick);
    m_speech.setInterval(kSpeechMs);
    connect(&m_speech, &QTimer::timeout, this, &MeterWindow::speak);
}

MeterWindow::~MeterWindow()
{
    if (m_listening)
        m_capture->stop();
}

void MeterWindow::createComponents(SkinManager* skinManager)
{
    setObjectName(QStringLiteral("MeterWindow"));
    m_frame->setCaption(tr("Tuning meter"));
    setFont(windowFont());
    // Shown beside the main window without taking the keyboard from it: the string keys stay
    // at hand while tuning.
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, fromColorRef(5735325));
    setPalette(pal);
    setAutoFillBackground(true);

    sSkinProvider1 = new SkinProvider(this, skinManager);
    sSkinProvider1->setBorderIcons(SkinProvider::SystemMenu); // Close only
    m_frame->setSkinProvider(sSkinProvider1);

    sPanel1 = new ThemedPanel(m_frame->client(), skinManager, QStringLiteral("PANEL"));
    sPanel1->setObjectName(QStringLiteral("sPanel1"));
    sPanel1->setGeometry(QRect(QPoint(0, 0), kClientSize));

    Display1 = new TuningDisplay(sPanel1, skinManager);
    Display1->setGeometry(QRect(QPoint(0, 0), TuningDisplay::kSize));
    setFocusProxy(Display1);

    // L closes the meter here as it opens it in the main window.
    auto* close = new QShortcut(QKeySequence(Qt::Key_L), this);
    close->setAutoRepeat(false);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    m_frame->setClientSize(kClientSize.width(), kClientSize.height());
    refresh();
    speak();
}

void MeterWindow::placeBeside(const QRect& main)
{
    const QSize outer = size();
    const QScreen* screen = QGuiApplication::screenAt(main.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(main.topLeft(), outer);
    int left = main.right() + 1 + kGap;
    if (left + outer.width() > area.right() + 1 &&
        main.left() - kGap - outer.width() >= area.left())
        left = main.left() - kGap - outer.width();
    left = std::clamp(left, area.left(), std::max(area.left(), area.right() + 1 - outer.width()));
    const int top = std::clamp(main.top(), area.top(),
                               std::max(area.top(), area.bottom() + 1 - outer.height()));
    move(left, top);
}

void MeterWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_listening) {
        m_status = SoundCapture::Status::Starting;
        if (m_capture) {
            m_listening = true;
            QPointer<MeterWindow> self(this);
            m_capture->start({.status =
                                  [self](SoundCapture::Status status, const QString& source) {
                                      if (self)
                                          self->statusChanged(status, source);
                                  },
                              .pitch =
                                  [self](const HeardPitch& pitch) {
                                      if (self)
                                          self->hear(pitch);
                                  }});
        } else {
            statusChanged(SoundCapture::Status::NoSource, {});
        }
    }
    m_speech.start();
    emit shownChanged(true);
}

void MeterWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (m_listening)
        m_capture->stop();
    m_listening = false;
    m_status = SoundCapture::Status::Stopped;
    m_frames.stop();
    m_speech.stop();
    m_readout.clear();
    refresh();
    emit shownChanged(false);
}

void MeterWindow::statusChanged(SoundCapture::Status status, const QString& source)
{
    m_status = status;
    m_source = source;
    if (status != SoundCapture::Status::Listening)
        m_readout.clear();
    refresh();
}

void MeterWindow::hear(const HeardPitch& pitch)
{
    m_readout.hear(pitch, m_clock.elapsed());
    if (!m_frames.isActive())
        m_frames.start();
    refresh();
}

void MeterWindow::setTunerChoice(const tones::TunerChoice& choice)
{
    m_readout.setChoice(choice);
    labelStrings();
    m_numbersNote.clear(); // the figures too are read again now
    refresh();
}

void MeterWindow::labelStrings()
{
    // A string's note, or its frequency when it was given in hertz.
    for (size_t i = 0; i < m_stringLabels.size(); ++i) {
        const TuningReadout::String& string = m_readout.strings()[i];
        m_stringLabels[i] =
            string.note.isEmpty() ? QString::number(string.frequency, 'g', 4) : string.note;
    }
}

void MeterWindow::tick()
{
    if (!m_readout.advance(m_clock.elapsed()))
        m_frames.stop();
    refresh();
}

QString MeterWindow::statusText() const
{
    using Status = SoundCapture::Status;
    switch (m_status) {
    case Status::Stopped:
    case Status::Starting:
        return tr("Connecting to the sound input…");
    case Status::Listening:
        return m_source.isEmpty() ? tr("Listening") : tr("Listening to %1").arg(m_source);
    case Status::NoSource:
        return tr("No sound input: connect a microphone");
    case Status::SourceGone:
        return tr("The sound input went away: waiting for one");
    case Status::ServerGone:
        return tr("No sound server: waiting for it");
    }
    return {};
}

QString MeterWindow::spokenText() const
{
    const QString reading = m_readout.spokenText();
    if (!reading.isEmpty())
        return reading;
    if (m_status == SoundCapture::Status::Listening)
        return tr("No note heard");
    return statusText();
}

void MeterWindow::refresh()
{
    TuningView view;
    view.status = statusText();
    view.listening = m_status == SoundCapture::Status::Listening;
    view.strings = m_stringLabels;
    if (m_readout.phase() != TuningReadout::Phase::Idle) {
        const qint64 now = m_clock.elapsed();
        const TuningView& shown = Display1->view();
        // The figures change at most ten times a second, which the eye can still read; the
        // needle moves at every frame.
        const bool renew = !shown.showing || m_readout.noteName() != m_numbersNote ||
                           now - m_numbersAt >= kNumbersMs;
        if (renew) {
            const QString& name = m_readout.noteName();
            const qsizetype digits = name.indexOf(QRegularExpression(QStringLiteral("-?\\d")));
            view.note = name.left(digits);
            view.octave = name.mid(digits).toInt();
            view.cents = m_readout.cents();
            view.frequency = m_readout.frequency();
            view.inTune = m_readout.inTune();
            view.litString = m_readout.nearestString();
            m_numbersNote = name;
            m_numbersAt = now;
        } else {
            view.note = shown.note;
            view.octave = shown.octave;
            view.cents = shown.cents;
            view.frequency = shown.frequency;
            view.inTune = shown.inTune;
            view.litString = shown.litString;
        }
        view.showing = true;
        view.strength = m_readout.strength();
        // In steps of a twentieth of a cent, a quarter of a pixel at the scale: a needle that has
        // all but arrived is not drawn again for nothing.
        view.needle = std::round(m_readout.needle() * 20.0) / 20.0;
    }
    Display1->setView(view);
}

void MeterWindow::speak()
{
    // Renewed here, at most twice a second: a screen reader is told of each change of name.
    const QString text = spokenText();
    if (Display1->accessibleName() != text)
        Display1->setAccessibleName(text);
}
