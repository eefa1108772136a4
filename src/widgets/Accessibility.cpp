// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Accessibility.h"

#include "EffectLabel.h"
#include "PictureBox.h"
#include "TextLabel.h"
#include "ThemedToolBar.h"
#include "ThemedTrackBar.h"
#include "TitleBar.h"
#include "ToolButton.h"
#include "TuningDisplay.h"
#include "WindowFrame.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <cmath>

namespace sonaveld {

namespace {

// The widget's accessible name when it has one, else `ownText`.
QString nameOr(const QWidget* widget, const QString& ownText)
{
    // An accessible name set on the widget wins over the text the widget shows.
    return widget->accessibleName().isEmpty() ? ownText : widget->accessibleName();
}

// This exposes the custom button as a standard button. Its name, state and press action come from
// ToolButton's own accessors.
class ToolButtonAccessible : public QAccessibleWidget
{
public:
    explicit ToolButtonAccessible(ToolButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // Whitespace around the caption is trimmed, so screen readers do not voice padding.
        if (t == QAccessible::Name)
            return nameOr(button(), button()->caption().trimmed());
        return QAccessibleWidget::text(t);
    }

    // Checkable and checked as the button is; its changes reach assistive tools from Qt's
    // button class itself.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = button()->isCheckable();
        s.checked = button()->isChecked();
        // A button held down reports as pressed.
        s.pressed = button()->isHeld();
        return s;
    }

    // Press is the only action offered.
    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override
    {
        // A disabled button ignores the action, as it ignores the mouse.
        if (actionName == pressAction() && button()->isEnabled())
            button()->click();
    }

    // No key bindings are advertised for the press action.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The static_cast holds because accessibleFor makes this class only for a ToolButton.
    ToolButton* button() const { return static_cast<ToolButton*>(widget()); }
};

// The value is a percentage of the bar's range, as mixers show volumes; setting it moves the bar
// to the nearest position, which runs the bar's change handling as any other move does.
class TrackBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    // The same object serves as both the widget interface and the value interface. interface_cast
    // hands out the value part.
    explicit TrackBarAccessible(ThemedTrackBar* bar) : QAccessibleWidget(bar, QAccessible::Slider)
    {
    }

    // Without this override, assistive tools asking for the value interface would get nothing.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QStringLiteral("%1 %").arg(percent());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return percent(); }
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    // One bar step as a percentage. A span of 200 gives 0.5.
    QVariant minimumStepSize() const override { return 100.0 / span(); }

    void setCurrentValue(const QVariant& value) override
    {
        // Out-of-range values are clamped first. For example, on a 0..200 bar, 37.5 gives a share
        // of 0.375, times 200 is 75, so the bar moves to 75.
        const double share = std::clamp(value.toDouble(), 0.0, 100.0) / 100.0;
        bar()->setPosition(bar()->minimum() + int(std::lround(share * span())));
    }

private:
    ThemedTrackBar* bar() const { return static_cast<ThemedTrackBar*>(widget()); }
    // At least 1, so a bar whose minimum equals its maximum never divides by zero.
    int span() const { return std::max(1, bar()->maximum() - bar()->minimum()); }
    int percent() const
    {
        // For example, with minimum 0, maximum 200 and position 50, 100 × 50 / 200 gives 25.
        return int(std::lround(100.0 * (bar()->position() - bar()->minimum()) / span()));
    }
};

// A caption; one that does something when clicked is a link, and can be followed.
class TextLabelAccessible : public QAccessibleWidget
{
public:
    // The role is chosen once, from isLink() when the interface is made. The link state, actions
    // and activation below follow that role.
    explicit TextLabelAccessible(TextLabel* label)
        : QAccessibleWidget(label, label->isLink() ? QAccessible::Link : QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return nameOr(label(), label()->text());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Only a link reports the linked state.
        s.linked = role() == QAccessible::Link;
        return s;
    }

    QStringList actionNames() const override
    {
        // A static caption offers no actions. A link offers press.
        return role() == QAccessible::Link ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& actionName) override
    {
        // Press follows a link by clicking the label, which runs the label's own click handling.
        if (role() == QAccessible::Link && actionName == pressAction())
            label()->click();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TextLabel* label() const { return static_cast<TextLabel*>(widget()); }
};

class EffectLabelAccessible : public QAccessibleWidget
{
public:
    explicit EffectLabelAccessible(EffectLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // The label's shown text names it unless an accessible name is set.
        const auto* label = static_cast<const EffectLabel*>(widget());
        if (t == QAccessible::Name)
            return nameOr(label, label->text());
        return QAccessibleWidget::text(t);
    }
};

/// A window, and its own title bar, are known by the window's caption (the window system's title
/// of the main window is the program's name, for the task bar).
class CaptionAccessible : public QAccessibleWidget
{
public:
    // The frame gives the caption both for a window and for its title bar, so both read the same
    // name.
    CaptionAccessible(QWidget* widget, QAccessible::Role role, const WindowFrame* frame)
        : QAccessibleWidget(widget, role), m_frame(frame)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // If the frame is gone, the QPointer is null and the name falls back to an empty caption.
        if (t == QAccessible::Name)
            return nameOr(widget(), m_frame ? m_frame->caption() : QString());
        return QAccessibleWidget::text(t);
    }

private:
    // A guarded pointer, so a destroyed frame reads as null and is never followed.
    QPointer<const WindowFrame> m_frame;
};

// Qt calls this for each object it needs an interface for. The specific widget classes are tried
// first, and nullptr lets Qt use its own interfaces.
QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    if (auto* button = qobject_cast<ToolButton*>(object))
        return new ToolButtonAccessible(button);
    if (auto* bar = qobject_cast<ThemedTrackBar*>(object))
        return new TrackBarAccessible(bar);
    if (auto* label = qobject_cast<TextLabel*>(object))
        return new TextLabelAccessible(label);
    if (auto* label = qobject_cast<EffectLabel*>(object))
        return new EffectLabelAccessible(label);
    // A plain widget interface. Its name is the accessible name set on the display.
    if (auto* display = qobject_cast<TuningDisplay*>(object))
        return new QAccessibleWidget(display, QAccessible::StaticText); // named by its reading
    if (auto* bar = qobject_cast<ThemedToolBar*>(object))
        return new QAccessibleWidget(bar, QAccessible::ToolBar);
    if (auto* picture = qobject_cast<PictureBox*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // Only windows that have a WindowFrame get the caption as their name. Others fall through to
    // the checks below.
    if (widget->isWindow())
        if (const WindowFrame* frame = WindowFrame::of(widget))
            return new CaptionAccessible(widget, QAccessible::Window, frame);
    // Only the frame's direct children are given roles here.
    if (const WindowFrame* frame = WindowFrame::of(widget->parentWidget())) {
        // The window's frame parts: its title bar, and the client area that holds the
        // components.
        if (auto* bar = qobject_cast<TitleBar*>(widget))
            return new CaptionAccessible(bar, QAccessible::TitleBar, frame);
        // The frame's client area is exposed as a pane, which groups the components inside it.
        if (widget == frame->client())
            return new QAccessibleWidget(widget, QAccessible::Pane);
    }
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // The static flag makes repeated calls harmless, so the factory is installed only once.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&accessibleFor);
}

} // namespace sonaveld
