// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ContextMenu.h"

#include "ColorRef.h"
#include "Form.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

namespace sonaveld {

ContextMenu::ContextMenu(Form* window) : WindowMenu(window), m_window(window)
{
    setObjectName(QStringLiteral("ContextMenu"));
}

ContextMenu* ContextMenu::addSubmenu(const QString& title)
{
    auto* submenu = new ContextMenu(m_window);
    submenu->setTitle(title);
    addMenu(submenu);
    return submenu;
}

void ContextMenu::paintEvent(QPaintEvent* event)
{
    WindowMenu::paintEvent(event);
    const WindowDecoration& decoration = m_window->decoration();
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.setRenderHint(QPainter::Antialiasing);
    for (QAction* action : actions()) {
        const bool checked = action->isCheckable() && action->isChecked();
        if (!action->isVisible() || action->isSeparator() || (!checked && !action->menu()))
            continue;
        const QRect rect = actionGeometry(action);
        if (!event->region().intersects(rect))
            continue;
        // The marks take the colour of the row's text.
        const bool highlighted = action == activeAction() && action->isEnabled();
        QColor color =
            decoration.isSkinned()
                ? fromColorRef(
                      quint32(std::max<qint64>(0, decoration.menuRowColors(highlighted).text)))
                : palette().color(highlighted ? QPalette::HighlightedText : QPalette::WindowText);
        painter.setOpacity(action->isEnabled() ? 1.0 : 0.5);
        const int middle = rect.center().y();
        if (checked) {
            // A tick in the row's indent, before the text.
            const qreal left = rect.left() + WindowDecoration::kMenuTextIndent / 2.0 - 4;
            QPainterPath tick;
            tick.moveTo(left, middle);
            tick.lineTo(left + 3, middle + 3);
            tick.lineTo(left + 8, middle - 3.5);
            painter.setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(tick);
        }
        if (action->menu()) {
            // A small triangle at the right, where a shortcut would stand.
            const qreal right = rect.right() - WindowDecoration::kMenuShortcutMargin / 2.0;
            const QPointF arrow[] = {
                {right - 4, middle - 4.0}, {right, qreal(middle)}, {right - 4, middle + 4.0}};
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            painter.drawPolygon(arrow, 3);
        }
    }
}

} // namespace sonaveld
