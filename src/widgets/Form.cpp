// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace sonaveld {

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window)
{
    // A single fixed border: caption, system menu, minimise and close; no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

void Form::setClientSize(int width, int height)
{
    setFixedSize(width, height);
}

bool Form::event(QEvent* event)
{
    if (event->type() == QEvent::Paint && !m_drawnOnce) {
        m_drawnOnce = true;
        // The window is painted first and its children after it, then the frame is flushed,
        // all within the event being handled now: the zero timer fires after all of that.
        QTimer::singleShot(0, this, &Form::firstFrameDrawn);
    }
    return QWidget::event(event);
}

void Form::showEvent(QShowEvent* event)
{
    if (m_centreOnFirstShow && !m_shownOnce)
        centreOnDesktop();
    m_shownOnce = true;
    QWidget::showEvent(event);
}

void Form::centreOnDesktop()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->virtualGeometry();
    const QSize outer = frameGeometry().size().expandedTo(size());
    const int left = std::max(0, (desktop.width() - outer.width()) / 2);
    const int top = std::max(0, (desktop.height() - outer.height()) / 2);
    move(desktop.left() + left, desktop.top() + top);
}

int Form::showModal()
{
    if (m_modalLoop)
        return mrNone; // already open
    m_modalResult = mrNone;
    // The window to hand the focus back to when this one closes: the active one, else the
    // window this one belongs to.
    QPointer<QWidget> previous = QApplication::activeWindow();
    if (!previous && parentWidget())
        previous = parentWidget()->window();
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();

    QEventLoop loop;
    m_modalLoop = &loop;
    QPointer<Form> guard(this);
    loop.exec(QEventLoop::DialogExec);
    if (!guard)
        return mrNone;
    m_modalLoop = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
    if (previous && previous != this && previous->isVisible())
        previous->activateWindow();
    return m_modalResult;
}

void Form::setModalResult(int result)
{
    m_modalResult = result;
    if (m_modalLoop && result != mrNone)
        m_modalLoop->exit(result);
}

void Form::closeEvent(QCloseEvent* event)
{
    // A modally shown window may only be closed through its own buttons.
    if (m_modalLoop) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace sonaveld
