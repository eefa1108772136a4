// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextFittedWidget.h"

#include <QEvent>

namespace sonaveld {

void TextFittedWidget::fitToText()
{
    m_fitPending = !isVisible();
    if (!m_fitPending)
        resize(sizeHint());
}

bool TextFittedWidget::event(QEvent* event)
{
    // Sized before the window's first frame: the show reaches each child before it is painted.
    if (event->type() == QEvent::Show && m_fitPending) {
        m_fitPending = false;
        resize(sizeHint());
    }
    return QWidget::event(event);
}

} // namespace sonaveld
