// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace sonaveld {

/// A widget that keeps itself at its size hint (a label sized to its text).
///
/// The size is measured no earlier than the widget is first shown: measuring loads the font, and
/// the About window's labels are made at start but shown only when asked for.
class TextFittedWidget : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    /// The text or font changed: fits the widget to its size hint now if it is shown, else when
    /// it next is.
    void fitToText();
    bool event(QEvent* event) override;

private:
    bool m_fitPending = true;
};

} // namespace sonaveld
