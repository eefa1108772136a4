// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SkinData.h"
#include "StateFade.h"

#include <QBasicTimer>
#include <QPoint>
#include <QSlider>

namespace sonaveld {

/// A horizontal track bar drawn from its theme section ("TRACKBAR").
///
/// `changed` runs synchronously in two cases:
/// - setPosition() with a new value (after clamping to the range): the thumb moves, then
///   `changed` runs before setPosition() returns, also while the bar is hidden. The same value
///   does nothing.
/// - every scroll notification from the user, once each, even when the position stayed: a key
///   (Left/Up −1, Right/Down +1, Page Up −2, Page Down +2, Home, End), a page step of a press
///   on the channel (repeated while held, until the thumb reaches the pointer), each step of a
///   thumb drag that moves it, the release of a dragged thumb, and each wheel step.
///
/// The thumb is 23 pixels across the channel; the tick marks are engraved notches drawn here,
/// not by the skin. Skinned, the channel and thumb come from the section's pictures; the thumb
/// shows its pressed frame while the left button is held on the bar and its hot frame while
/// the pointer is over the bar or it has the focus, changes fading as the section says.
class ThemedTrackBar : public QSlider, public Themed
{
    Q_OBJECT
public:
    static constexpr int kThumbLength = 23; // across the channel
    static constexpr int kThumbWidth = 11;  // along the channel, as the native bar sizes it
    static constexpr int kChannelHeight = 4;
    static constexpr int kTickWidth = 2;
    static constexpr int kTickHeight = 5;

    ThemedTrackBar(QWidget* parent, SkinManager* manager, const QString& section);

    int position() const { return value(); }
    void setPosition(int position);

    void setRange(int min, int max) { QSlider::setRange(min, max); }

    /// The channel (the thumb's whole travel) and the thumb at the current position.
    QRect channelRect() const;
    QRect thumbRect() const;

    /// Left edges of the tick marks, one per tick interval of the range plus the far end,
    /// spread evenly over the thumb's travel; and the top row they share.
    QList<int> tickMarkLefts() const;
    int tickMarkTop() const;

    /// The skin state of the thumb once any fade is over.
    SkinState skinState() const { return m_fade.state(); }
    StateFade& fade() { return m_fade; }

signals:
    /// The position changed, or the user acted on the bar.
    void changed(sonaveld::ThemedTrackBar* sender);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void onActionTriggered(int action);
    void pageTowardsPointer();
    void paintTickMarks(QPainter& painter) const;
    void paintSkinned(QPainter& painter, const SectionLook& section);
    void followState();

    QBasicTimer m_pageRepeat;
    QPoint m_channelPressAt;
    bool m_channelPressed = false;
    StateFade m_fade;
};

} // namespace sonaveld
