// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form.h"

#include "KeyboardMove.h"
#include "ProgramTitle.h"
#include "SkinManager.h"
#include "TitleBar.h"
#include "WindowManager.h"
#include "WindowMenu.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace sonaveld {

namespace {

Qt::WindowFlags formFlags(const QWidget* parent)
{
    // Frameless to the window system: the frame and title bar are the window's own. A window
    // that belongs to another is a dialog, which keeps it above that one and out of the task bar.
    return (parent ? Qt::Dialog : Qt::Window) | Qt::FramelessWindowHint;
}

} // namespace

Form::Form(QWidget* parent)
    : QWidget(parent, formFlags(parent)), m_client(new QWidget(this)),
      m_titleBar(new TitleBar(this)), m_closeShortcut(new QAction(this))
{
    m_client->setObjectName(QStringLiteral("client"));
    connect(m_titleBar, &TitleBar::buttonClicked, this, [this](TitleButtonKind kind) {
        if (kind == TitleButtonKind::Minimize)
            minimizeProgram();
        else
            close();
    });
    // Alt+F4 closes a window whose menu offers Close (where a window manager has not taken the
    // keys for itself already).
    m_closeShortcut->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    m_closeShortcut->setShortcutContext(Qt::WindowShortcut);
    connect(m_closeShortcut, &QAction::triggered, this, &QWidget::close);
    addAction(m_closeShortcut);
    skinChanged();
    if (!parent)
        setWindowTitle(programTitle());
}

Form::~Form() = default;

void Form::setClientSize(int width, int height)
{
    m_client->setFixedSize(width, height);
    m_sized = true;
    layoutFrame();
}

void Form::setCaption(const QString& caption)
{
    m_caption = caption;
    if (parentWidget())
        setWindowTitle(caption);
    m_titleBar->update();
}

void Form::setSkinProvider(SkinProvider* provider)
{
    if (m_provider)
        disconnect(m_provider, nullptr, this, nullptr);
    m_provider = provider;
    if (provider)
        connect(provider, &SkinProvider::changed, this, &Form::skinChanged);
    skinChanged();
}

SkinProvider::BorderIcons Form::borderIcons() const
{
    return m_provider
               ? m_provider->borderIcons()
               : SkinProvider::BorderIcons(SkinProvider::SystemMenu | SkinProvider::Minimize);
}

void Form::skinChanged()
{
    const SkinManager* manager = m_provider ? m_provider->manager() : nullptr;
    m_decoration = WindowDecoration(manager ? &manager->prepared() : nullptr);
    m_heldFrame = {};
    // Without the system menu no button is drawn at all; maximising is never offered.
    QVector<TitleButtonKind> buttons;
    const SkinProvider::BorderIcons icons = borderIcons();
    if (icons & SkinProvider::SystemMenu) {
        buttons.push_back(TitleButtonKind::Close);
        if (icons & SkinProvider::Minimize)
            buttons.push_back(TitleButtonKind::Minimize);
    }
    m_titleBar->setButtons(buttons);
    m_closeShortcut->setEnabled(icons & SkinProvider::SystemMenu);
    delete m_menu; // made again with the entries the icons give
    m_menu = nullptr;
    layoutFrame();
}

void Form::layoutFrame()
{
    // Not before the client size is known: the title bar's height loads its font, which need
    // not be the default one.
    if (!m_sized)
        return;
    const int border = m_decoration.borderWidth();
    const int title = m_decoration.titleHeight(font());
    const QSize client = m_client->size();
    m_titleBar->setGeometry(border, border, client.width(), title);
    m_client->move(border, border + title);
    setFixedSize(client.width() + 2 * border, client.height() + title + 2 * border);
    update();
}

QRect Form::outerGeometry() const
{
    // The frame is the window's own, so its own rectangle is the outer one. A window manager
    // still puts a frame window of its own around it, whose size and place reach Qt late: right
    // after the manager maps a window, Qt may count a frame of the wrong size and hold the place
    // the window had inside it; the X server knows the place.
    QRect outer = geometry();
    if (isVisible())
        if (const std::optional<QPoint> place = windowmanager::screenPosition(windowHandle()))
            outer.moveTopLeft(*place);
    return outer;
}

QRegion Form::frameRegion() const
{
    return QRegion(rect()) - m_titleBar->geometry() - m_client->geometry();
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

void Form::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ActivationChange:
        // Frame and title bar take the other set of values.
        update(frameRegion());
        m_titleBar->update();
        break;
    case QEvent::FontChange:
        layoutFrame(); // the title bar is as high as its caption font needs
        if (m_menu)
            m_menu->setFont(font());
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

const QPixmap& Form::heldFramePicture()
{
    ElementRequest request = m_decoration.frameRequest(size(), isActiveWindow());
    request.devicePixelRatio = devicePixelRatioF(); // sharp from the 2x art on HiDPI screens
    if (m_heldFrame.isNull() || !(request == m_heldFrameRequest)) {
        m_heldFrameRequest = request;
        m_heldFrame = elementPicture(request);
    }
    return m_heldFrame;
}

void Form::paintEvent(QPaintEvent* event)
{
    const QRegion frame = frameRegion() & event->region();
    if (frame.isEmpty())
        return;
    QPainter painter(this);
    painter.setClipRegion(frame);
    if (m_decoration.keepsFrame())
        m_decoration.paintFramePicture(painter, heldFramePicture());
    else
        m_decoration.paintFrame(painter, size(), isActiveWindow(), palette());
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
    // The frame is the window's own, so its outer size is known before it is shown.
    const QRect desktop = screen->virtualGeometry();
    const QSize outer = size();
    const int left = std::max(0, (desktop.width() - outer.width()) / 2);
    const int top = std::max(0, (desktop.height() - outer.height()) / 2);
    move(desktop.left() + left, desktop.top() + top);
}

WindowMenu* Form::windowMenu()
{
    if (m_menu)
        return m_menu;
    m_menu = new WindowMenu(this);
    const SkinProvider::BorderIcons icons = borderIcons();
    const bool systemMenu = icons.testFlag(SkinProvider::SystemMenu);
    auto add = [this](const QString& text, bool enabled) {
        QAction* action = m_menu->addAction(text);
        action->setEnabled(enabled);
        return action;
    };
    // The windows are never minimised while their menu can open, nor ever maximised or resized.
    if (systemMenu)
        add(QStringLiteral("Восстановить"), false);
    connect(add(QStringLiteral("Переместить"), true), &QAction::triggered, this,
            &Form::startKeyboardMove);
    add(QStringLiteral("Размер"), false);
    if (systemMenu) {
        connect(add(QStringLiteral("Свернуть"), icons.testFlag(SkinProvider::Minimize)),
                &QAction::triggered, this, &Form::minimizeProgram);
        m_menu->addSeparator();
        connect(add(QStringLiteral("Закрыть\tAlt+F4"), true), &QAction::triggered, this,
                &QWidget::close);
    }
    return m_menu;
}

void Form::showWindowMenu(QPoint globalPos)
{
    windowMenu()->popup(globalPos);
}

void Form::minimizeProgram()
{
    QWidget* main = this;
    while (main->parentWidget())
        main = main->parentWidget()->window();
    main->showMinimized();
}

void Form::startKeyboardMove()
{
    if (windowmanager::startKeyboardMove(windowHandle()))
        return;
    if (!m_keyboardMove)
        m_keyboardMove = new KeyboardMove(this);
    m_keyboardMove->start();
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
