// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ThemedTrackBar.h"

#include "InteractionWatcher.h"
#include "SkinPainter.h"
#include "SkinPicture.h"
#include "SkinState.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionSlider>

#include <algorithm>

namespace sonaveld {

namespace {

// Layout of the bar inside its rectangle: the thumb near the top with the channel centred
// across it, the tick marks below. The channel spans exactly the thumb's travel.
constexpr int kChannelInset = 8;
constexpr int kThumbTop = 2;

struct Layout
{
    QRect channel;
    QRect thumb;
};

Layout layoutFor(const QRect& rect, int minimum, int maximum, int position, bool upsideDown)
{
    using B = ThemedTrackBar;
    const QRect channel(rect.left() + kChannelInset,
                        rect.top() + kThumbTop + (B::kThumbLength - B::kChannelHeight) / 2,
                        std::max(rect.width() - 2 * kChannelInset, B::kThumbWidth),
                        B::kChannelHeight);
    const int travel = channel.width() - B::kThumbWidth;
    const int offset =
        QStyle::sliderPositionFromValue(minimum, maximum, position, travel, upsideDown);
    const QRect thumb(channel.left() + offset, rect.top() + kThumbTop, B::kThumbWidth,
                      B::kThumbLength);
    return {channel, thumb};
}

// Qt's standard look with the bar's own geometry: a long thumb, a thin channel. QSlider only
// sees presses on the thumb (the bar pages itself on presses elsewhere, see mousePressEvent); it
// takes them with the left button, and nothing jumps to the pointer.
class TrackBarStyle final : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        switch (metric) {
        case PM_SliderLength:
            return ThemedTrackBar::kThumbWidth;
        case PM_SliderThickness:
        case PM_SliderControlThickness:
            return ThemedTrackBar::kThumbLength;
        case PM_SliderTickmarkOffset:
            return 0;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        switch (hint) {
        case SH_Slider_AbsoluteSetButtons:
            return Qt::NoButton;
        case SH_Slider_PageSetButtons:
            return Qt::LeftButton;
        case SH_Slider_StopMouseOverSlider:
            return false;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override
    {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control == CC_Slider && slider && slider->orientation == Qt::Horizontal) {
            const Layout layout = layoutFor(slider->rect, slider->minimum, slider->maximum,
                                            slider->sliderPosition, slider->upsideDown);
            if (sub == SC_SliderGroove)
                return layout.channel;
            if (sub == SC_SliderHandle)
                return layout.thumb;
        }
        return QProxyStyle::subControlRect(control, option, sub, widget);
    }
};

// One style object serves every bar; it lives as long as the application.
QStyle* trackBarStyle()
{
    static QPointer<TrackBarStyle> style;
    if (!style) {
        style = new TrackBarStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

// a / b rounded to the nearest integer, halves to even (b > 0, a >= 0).
int divideRoundHalfEven(int a, int b)
{
    const int quotient = a / b;
    const int twiceRemainder = 2 * (a % b);
    if (twiceRemainder > b || (twiceRemainder == b && quotient % 2 != 0))
        return quotient + 1;
    return quotient;
}

} // namespace

ThemedTrackBar::ThemedTrackBar(QWidget* parent, SkinManager* manager, const QString& section)
    : QSlider(Qt::Horizontal, parent), Themed(manager, section)
{
    setStyle(trackBarStyle());
    setFocusPolicy(Qt::StrongFocus);
    setTickPosition(QSlider::TicksBelow);
    setSingleStep(1);
    setPageStep(2);
    // Every user action of QAbstractSlider (key, page, drag step, wheel) passes here once.
    connect(this, &QAbstractSlider::actionTriggered, this, &ThemedTrackBar::onActionTriggered);
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { emit changed(this); });
    connect(this, &QAbstractSlider::sliderPressed, this, &ThemedTrackBar::followState);
    connect(this, &QAbstractSlider::sliderReleased, this, &ThemedTrackBar::followState);
    connect(&m_fade, &StateFade::changed, this, qOverload<>(&QWidget::update));
    connect(new InteractionWatcher(this), &InteractionWatcher::changed, this,
            &ThemedTrackBar::followState);
}

void ThemedTrackBar::followState()
{
    const SkinState state = sonaveld::skinState({.hovered = underMouse(),
                                                 .focused = hasFocus(),
                                                 .pressed = isSliderDown() || m_channelPressed});
    if (const SectionLook* section = look())
        m_fade.follow(state, section->fade, true);
    else
        m_fade.jumpTo(state);
}

void ThemedTrackBar::setPosition(int position)
{
    position = std::clamp(position, minimum(), maximum());
    if (position == value())
        return;
    setValue(position);
    emit changed(this);
}

void ThemedTrackBar::onActionTriggered(int action)
{
    if (action == SliderNoAction)
        return;
    // The action has moved the slider position but not yet the value; settle it first so the
    // handler sees where the thumb is.
    setValue(sliderPosition());
    emit changed(this);
}

QRect ThemedTrackBar::channelRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
}

QRect ThemedTrackBar::thumbRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

QList<int> ThemedTrackBar::tickMarkLefts() const
{
    const int range = maximum() - minimum();
    const int interval = std::max(tickInterval(), 1);
    const int intervals = (range + interval - 1) / interval; // the far end gets a mark too
    const QRect channel = channelRect();
    const int travel = std::max(channel.width() - thumbRect().width(), 0);
    const int origin = channel.left() + thumbRect().width() / 2;
    QList<int> lefts;
    for (int i = 0; i <= intervals; ++i)
        lefts.push_back(intervals == 0 ? origin
                                       : origin + divideRoundHalfEven(i * travel, intervals));
    return lefts;
}

int ThemedTrackBar::tickMarkTop() const
{
    const QRect channel = channelRect();
    return channel.top() + channel.height() + (thumbRect().height() - channel.height()) / 2 + 2;
}

void ThemedTrackBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (const SectionLook* section = look()) {
        paintSkinned(painter, *section);
        paintTickMarks(painter);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle; // ticks are ours
    if (isSliderDown()) {
        option.activeSubControls = QStyle::SC_SliderHandle;
        option.state |= QStyle::State_Sunken;
    } else if (underMouse() && thumbRect().contains(mapFromGlobal(QCursor::pos()))) {
        option.activeSubControls = QStyle::SC_SliderHandle;
    }
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
    paintTickMarks(painter);
}

void ThemedTrackBar::paintSkinned(QPainter& painter, const SectionLook& section)
{
    const SkinState state = m_fade.state();
    paintElement(painter, {}, {.look = &section, .frame = frame(), .state = state, .size = size()});
    // The channel picture at its own height, centred across the channel.
    if (const SkinPicture* channel = picture(u"SLIDERCHANNEL")) {
        const QRect groove = channelRect();
        const int height = channel->frameSize.height();
        const QRect place(groove.left(), groove.center().y() - (height - 1) / 2, groove.width(),
                          height);
        paintElement(painter, place.topLeft(),
                     {.look = &section,
                      .frame = channel,
                      .state = state,
                      .size = place.size(),
                      .fillsInterior = true});
    }
    // The thumb's frame, stretched to the thumb's size.
    if (const SkinPicture* thumb = picture(u"SLIDERMASK")) {
        const QRect place = thumbRect();
        if (m_fade.isRunning()) {
            const qreal ratio = devicePixelRatioF();
            const QImage mixed =
                blendPictures(thumb->frame(frameIndex(m_fade.fromState()), ratio).keyed,
                              thumb->frame(frameIndex(state), ratio).keyed, m_fade.amount());
            drawScaledImage(painter, place, mixed);
        } else {
            paintGlyph(painter, *thumb, state, place);
        }
    }
}

void ThemedTrackBar::paintTickMarks(QPainter& painter) const
{
    if (tickPosition() == QSlider::NoTicks)
        return;
    // An engraved notch: shadow on the top and left, white on the bottom and right.
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = Qt::white;
    const int top = tickMarkTop();
    for (const int left : tickMarkLefts()) {
        painter.fillRect(left, top, 1, kTickHeight - 1, shadow);
        painter.fillRect(left + 1, top, 1, 1, shadow);
        painter.fillRect(left + 1, top + 1, 1, kTickHeight - 1, light);
        painter.fillRect(left, top + kTickHeight - 1, 1, 1, light);
    }
}

void ThemedTrackBar::keyPressEvent(QKeyEvent* event)
{
    // The keys of the desktop the bar was designed for: Up and Page Up go towards the minimum.
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    case Qt::Key_Home:
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        action = SliderToMaximum;
        break;
    default:
        QWidget::keyPressEvent(event); // let the parent see Tab, Enter and the rest
        return;
    }
    event->accept();
    triggerAction(action);
}

void ThemedTrackBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || event->buttons() != Qt::LeftButton ||
        minimum() == maximum()) {
        event->ignore();
        return;
    }
    if (thumbRect().contains(event->position().toPoint())) {
        QSlider::mousePressEvent(event); // the thumb is dragged by QSlider
        return;
    }
    event->accept();
    if (focusPolicy() & Qt::ClickFocus)
        setFocus(Qt::MouseFocusReason);
    m_channelPressed = true;
    followState();
    m_channelPressAt = event->position().toPoint();
    pageTowardsPointer();
    m_pageRepeat.start(500, this);
}

void ThemedTrackBar::mouseMoveEvent(QMouseEvent* event)
{
    if (m_channelPressed) {
        m_channelPressAt = event->position().toPoint();
        event->accept();
        return;
    }
    QSlider::mouseMoveEvent(event);
}

void ThemedTrackBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_channelPressed) {
        m_channelPressed = false;
        followState();
        m_pageRepeat.stop();
        event->accept();
        return;
    }
    QSlider::mouseReleaseEvent(event);
}

void ThemedTrackBar::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_pageRepeat.timerId()) {
        QSlider::timerEvent(event);
        return;
    }
    m_pageRepeat.start(50, this); // after the first delay, repeat quickly
    const QRect thumb = thumbRect();
    const int x = m_channelPressAt.x();
    if (x >= thumb.left() && x <= thumb.right())
        m_pageRepeat.stop(); // the thumb has reached the pointer
    else
        pageTowardsPointer();
}

void ThemedTrackBar::pageTowardsPointer()
{
    const bool before = m_channelPressAt.x() < thumbRect().left();
    triggerAction(before != invertedAppearance() ? SliderPageStepSub : SliderPageStepAdd);
}

} // namespace sonaveld
