// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SkinData.h"

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>

class QPainterPath;

namespace sonaveld {

/// What the tuning display shows.
struct TuningView
{
    bool showing = false;  ///< a note is shown (else the meter rests)
    double strength = 0.0; ///< 1 for a note heard now, fading towards 0 as it is held
    QString note;          ///< "E", "C#", "Eb"
    int octave = 0;
    double needle = 0.0;    ///< cents, -50 to 50
    double cents = 0.0;     ///< the reading, for its text
    double frequency = 0.0; ///< Hz
    bool inTune = false;
    int litString = -1; ///< 0 to 5, string 6 to string 1; -1 none
    /// The strings' labels, string 6 first: their notes ("D2", "F#3") or frequencies.
    std::array<QString, 6> strings;
    QString status;         ///< the line at the bottom: what is listened to, or why nothing is
    bool listening = false; ///< at rest while listening, it asks for a string to be played

    bool operator==(const TuningView&) const = default;
};

/// The tuning meter's face, drawn over its window's panel: a sunken dial (PANEL_LOW) with a
/// needle on a scale of -50 to +50 cents and the in-tune zone at its middle, the note with its
/// octave large below it, the frequency and how far off in cents beside the note, the six
/// strings of the tuning with the nearest one lit (TOOLBUTTON faces), and a status line.
/// At rest the needle stands faintly in the middle and the reading gives way to a quiet hint.
/// Texts on the wood are in the skin's effect-label colour (GLOBALINFO), the dial's ink in the
/// menu rows' text colour (MENUITEM); without a skin, in the palette's colours.
class TuningDisplay : public QWidget, public Themed
{
    Q_OBJECT
public:
    /// The size it is laid out for.
    static constexpr QSize kSize{300, 268};
    /// Where its parts lie.
    static constexpr QRect kDial{8, 8, 284, 138};
    static QRect dialFace() { return kDial.adjusted(4, 4, -4, -4); }
    static constexpr QRect kReading{8, 148, 284, 60}; ///< note, frequency, cents
    static constexpr QRect kStatus{8, 244, 284, 18};
    static QRect stringRect(int index);
    /// The needle's pivot, below the dial, and the radius of the scale's ticks.
    static constexpr QPoint kPivot{150, 232};
    static constexpr int kScaleRadius = 196;
    /// The needle's angle from upright, in degrees, at `cents`.
    static double angleAt(double cents);

    TuningDisplay(QWidget* parent, SkinManager* manager);

    const TuningView& view() const { return m_view; }
    void setView(const TuningView& view);

    /// The colours it draws with: the paper of the dial, its ink, the text on the wood.
    QColor paperColor() const;
    QColor inkColor() const;
    QColor textColor() const;
    /// The in-tune zone, lit (a note is in tune) or not.
    static QColor zoneColor(bool lit);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static QPainterPath zonePath();
    static QRect zoneBounds();
    const QPixmap& dialPicture(bool lit) const;
    static QRect coverRect();
    const QPixmap& coverPicture() const;
    void paintDial(QPainter& painter, bool lit) const;
    void paintNeedle(QPainter& painter) const;
    void paintReading(QPainter& painter) const;
    void paintStrings(QPainter& painter) const;
    void paintStatus(QPainter& painter) const;
    void paintShadowedText(QPainter& painter, const QRect& rect, int flags, const QString& text,
                           const QColor& color) const;

    TuningView m_view;
    mutable QPixmap m_dial[2]; // the dial with its zone dim and lit, drawn when first needed
    mutable QPixmap m_cover;   // the needle's pivot cover
};

} // namespace sonaveld
