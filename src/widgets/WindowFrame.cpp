// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFrame.h"

#include "ProgramTitle.h"
#include "SkinManager.h"
#include "TitleBar.h"
#include "WindowMenu.h"
#include "WindowMover.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace sonaveld {

WindowFrame::WindowFrame(QWidget* window)
    : QObject(window), m_window(window), m_client(new QWidget(window)),
      m_mover(new WindowMover(window)), m_titleBar(new TitleBar(window, &m_decoration, m_mover)),
      m_closeShortcut(new QAction(window))
{
    setObjectName(QStringLiteral("WindowFrame"));
    // Frameless to the window system: the frame and title bar are the window's own.
    window->setWindowFlag(Qt::FramelessWindowHint);
    m_client->setObjectName(QStringLiteral("client"));
    connect(m_titleBar, &TitleBar::buttonClicked, this, [this](TitleButtonKind kind) {
        if (kind == TitleButtonKind::Minimize)
            minimizeProgram(m_window);
        else
            m_window->close();
    });
    connect(m_titleBar, &TitleBar::menuRequested, this, &WindowFrame::showWindowMenu);
    // Alt+F4 closes a window whose menu offers Close (where a window manager has not taken the
    // keys for itself already).
    m_closeShortcut->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    m_closeShortcut->setShortcutContext(Qt::WindowShortcut);
    connect(m_closeShortcut, &QAction::triggered, m_window, &QWidget::close);
    window->addAction(m_closeShortcut);
    window->installEventFilter(this);
    skinChanged();
    if (!window->parentWidget())
        window->setWindowTitle(programTitle());
}

WindowFrame::~WindowFrame() = default;

WindowFrame* WindowFrame::of(const QWidget* window)
{
    return window ? window->findChild<WindowFrame*>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void WindowFrame::setClientSize(int width, int height)
{
    m_client->setFixedSize(width, height);
    m_sized = true;
    layout();
}

QString WindowFrame::caption() const
{
    return m_titleBar->caption();
}

void WindowFrame::setCaption(const QString& caption)
{
    if (m_window->parentWidget())
        m_window->setWindowTitle(caption);
    m_titleBar->setCaption(caption);
}

void WindowFrame::setSkinProvider(SkinProvider* provider)
{
    if (m_provider)
        disconnect(m_provider, nullptr, this, nullptr);
    if (m_manager)
        disconnect(m_manager, nullptr, this, nullptr);
    m_provider = provider;
    m_manager = provider ? provider->manager() : nullptr;
    if (provider)
        connect(provider, &SkinProvider::changed, this, &WindowFrame::skinChanged);
    // Another skin frees the looks and pictures the decoration points into: it is made again.
    if (m_manager)
        connect(m_manager, &SkinManager::skinChanged, this, &WindowFrame::skinChanged);
    skinChanged();
}

SkinProvider::BorderIcons WindowFrame::borderIcons() const
{
    return m_provider
               ? m_provider->borderIcons()
               : SkinProvider::BorderIcons(SkinProvider::SystemMenu | SkinProvider::Minimize);
}

void WindowFrame::skinChanged()
{
    // Everything drawn with the earlier skin's looks and pictures is let go of here.
    m_decoration = WindowDecoration(m_manager ? &m_manager->prepared() : nullptr);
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
    layout();
}

void WindowFrame::layout()
{
    // Not before the client size is known: the title bar's height loads its font, which need
    // not be the default one.
    if (!m_sized)
        return;
    const int border = m_decoration.borderWidth();
    const int title = m_decoration.titleHeight(m_window->font());
    const QSize client = m_client->size();
    m_titleBar->setGeometry(border, border, client.width(), title);
    m_client->move(border, border + title);
    m_window->setFixedSize(client.width() + 2 * border, client.height() + title + 2 * border);
    m_window->update();
}

QRegion WindowFrame::edgesRegion() const
{
    return QRegion(m_window->rect()) - m_titleBar->geometry() - m_client->geometry();
}

void WindowFrame::paintEdges(const QRegion& region)
{
    const QRegion edges = edgesRegion() & region;
    if (edges.isEmpty())
        return;
    QPainter painter(m_window);
    painter.setClipRegion(edges);
    m_decoration.paintFrame(painter, m_window->size(), m_window->isActiveWindow(),
                            m_window->palette());
}

bool WindowFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        // The window's background is filled; the edges go over it before its own painting.
        paintEdges(static_cast<QPaintEvent*>(event)->region());
        if (!m_drawnOnce) {
            m_drawnOnce = true;
            // The window is painted first and its children after it, then the frame is
            // flushed, all within the event being handled now: the zero timer fires after all
            // of that.
            QTimer::singleShot(0, this, &WindowFrame::firstFrameDrawn);
        }
        break;
    case QEvent::ActivationChange:
        // Frame and title bar take the other set of values.
        m_window->update(edgesRegion());
        m_titleBar->update();
        break;
    case QEvent::FontChange:
        layout(); // the title bar is as high as its caption font needs
        if (m_menu)
            m_menu->setFont(m_window->font());
        break;
    default:
        break;
    }
    return false;
}

WindowMenu* WindowFrame::windowMenu()
{
    if (m_menu)
        return m_menu;
    m_menu = new WindowMenu(m_window, &m_decoration, borderIcons());
    connect(m_menu, &WindowMenu::moveChosen, m_mover, &WindowMover::startKeyboardMove);
    connect(m_menu, &WindowMenu::minimizeChosen, this, [this] { minimizeProgram(m_window); });
    connect(m_menu, &WindowMenu::closeChosen, m_window, &QWidget::close);
    return m_menu;
}

void WindowFrame::showWindowMenu(QPoint globalPos)
{
    windowMenu()->popup(globalPos);
}

} // namespace sonaveld
