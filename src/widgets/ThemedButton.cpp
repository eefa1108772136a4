// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ThemedButton.h"

#include "InteractionWatcher.h"
#include "SkinPainter.h"
#include "SkinState.h"

#include <QPainter>

namespace sonaveld {

ThemedButton::ThemedButton(QWidget* parent, SkinManager* manager, const QString& section)
    : QPushButton(parent), Themed(manager, section)
{
    // Takes focus both by Tab and by click, so the hot look also follows the keyboard.
    setFocusPolicy(Qt::StrongFocus);
    // Enter and Space both press the focused button, as on the desktop it was designed for.
    setAutoDefault(true);
    // Each step of the fade, and each jump, repaints the button.
    connect(&m_fade, &StateFade::changed, this, qOverload<>(&QWidget::update));
    // The state is worked out again on press, on release and on whatever the watcher reports as
    // changed.
    connect(this, &QAbstractButton::pressed, this, &ThemedButton::followState);
    connect(this, &QAbstractButton::released, this, &ThemedButton::followState);
    connect(new InteractionWatcher(this), &InteractionWatcher::changed, this,
            &ThemedButton::followState);
}

void ThemedButton::followState()
{
    const SkinState state =
        sonaveld::skinState({.hovered = underMouse(), .focused = hasFocus(), .pressed = isDown()});
    // With a section the change fades by its settings, `intervalIn` both ways; without a skin it
    // is set at once, so a skin applied later starts from the current state.
    if (const SectionLook* section = look())
        m_fade.follow(state, section->fade, false);
    else
        m_fade.jumpTo(state);
}

void ThemedButton::paintEvent(QPaintEvent* event)
{
    const SectionLook* section = look();
    // Without a skin the standard push button paints itself.
    if (!section) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const ElementRequest shown{section, frame(), m_fade.state(), size(), true};
    // While fading, the old and new looks are blended by amount(): at step 2 of 5, 0.4 of the way
    // to the target.
    if (m_fade.isRunning()) {
        ElementRequest from = shown;
        from.state = m_fade.fromState();
        paintElementBlend(painter, {}, from, shown, m_fade.amount());
    } else {
        paintElement(painter, {}, shown);
    }
    // The caption takes the target state's font settings, so the text changes at once while the
    // face still fades.
    painter.setFont(font());
    paintSkinText(painter, rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text(),
                  section->forState(m_fade.state()).font);
}

} // namespace sonaveld
