// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SkinPainter.h"

#include <QFont>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QVector>

class QPainter;

namespace sonaveld {

class PreparedSkin;
struct SectionLook;
struct SkinPicture;

/// The buttons a title bar can carry.
enum class TitleButtonKind { Minimize, Close };

/// One title-bar button as it is to be shown.
struct TitleButtonView
{
    TitleButtonKind kind = TitleButtonKind::Close;
    QRect rect{}; ///< in the title bar
    SkinState state = SkinState::Normal;
};

/// A title bar as it is to be shown.
struct TitleBarView
{
    QSize size{};
    QString caption{};
    QFont font{};        ///< the window's font; the caption is drawn in it, bold
    bool active = false; ///< whether the window is the active one
    QVector<TitleButtonView> buttons{};
};

/// One row of a window menu as it is to be shown.
struct MenuRowView
{
    QRect rect{}; ///< in the menu
    QString text{};
    QString shortcut{}; ///< drawn at the right; may be empty
    bool separator = false;
    bool enabled = true;
    bool highlighted = false;
    bool checked = false; ///< a tick in the row's left margin
    bool submenu = false; ///< an arrow at the right: the row opens a menu of its own
};

/// What a window draws around its client area from the skin: the FORM frame, the FORMTITLE
/// bar with its caption and the GLOBALINFO title buttons, and its window menu (MAINMENU,
/// MENUITEM). Without a skin every part is drawn plainly in the palette's colours.
///
/// Title bar layout (pixels): the buttons 17 x 16 at the right, 2 from the right edge and
/// centred in height, 1 apart; the caption from 4 pixels in from the left up to the buttons.
/// The bar is as high as the buttons with 2 pixels above and below, or as the bold caption
/// font's line with 2 pixels above and below, whichever is more.
class WindowDecoration
{
public:
    static constexpr QSize kButtonSize{17, 16};
    static constexpr int kButtonMargin = 2;
    static constexpr int kButtonGap = 1;
    static constexpr int kCaptionIndent = 4;
    static constexpr int kCaptionMargin = 2;
    /// Frame thickness without a skin.
    static constexpr int kPlainBorder = 4;

    /// Draws from `skin`, or plainly when it is nullptr or empty.
    explicit WindowDecoration(const PreparedSkin* skin);

    bool isSkinned() const { return m_frameLook != nullptr; }

    /// Thickness of the frame on each side of the window.
    int borderWidth() const;
    /// Height of the title bar for a window with `windowFont`.
    int titleHeight(const QFont& windowFont) const;
    /// Where the buttons go, right to left in the order given, in a bar of `barSize`.
    static QVector<QRect> buttonRects(QSize barSize, int count);
    /// The caption font: the window's, bold.
    static QFont captionFont(const QFont& windowFont);

    /// The frame of a window of `outer` size as an element the size of the window; only its
    /// edges show around the title bar and the client area, and only they are rendered.
    ElementRequest frameRequest(QSize outer, bool active) const;
    /// Whether the frame's edges are held once painted (cached by state and length).
    bool keepsFrame() const;
    /// The four edges of a window of `outer` size, borderWidth() thick: top, bottom, left, right.
    QVector<QRect> frameEdges(QSize outer) const;
    /// Draws the frame of a window of `outer` size: its edges, each from a picture of its own.
    void paintFrame(QPainter& painter, QSize outer, bool active, const QPalette& palette) const;

    void paintTitleBar(QPainter& painter, const TitleBarView& bar, const QPalette& palette) const;
    /// Where the caption is drawn in a bar of `size` whose leftmost button starts at `buttonsLeft`.
    static QRect captionRect(QSize size, int buttonsLeft);

    /// The menu's background over `size`, then each of its rows.
    void paintMenuBackground(QPainter& painter, QSize size, const QPalette& palette) const;
    void paintMenuRow(QPainter& painter, const MenuRowView& row, const QFont& font,
                      const QPalette& palette) const;
    /// Left and right padding of a menu row's text and shortcut.
    static constexpr int kMenuTextIndent = 20;
    static constexpr int kMenuShortcutMargin = 12;

    /// The skin's text colours of the caption and of menu rows (for tests and the plain look).
    FontColors captionColors(bool active) const;
    FontColors menuRowColors(bool highlighted) const;

private:
    const SkinPicture* glyph(TitleButtonKind kind) const;
    void paintPlainButton(QPainter& painter, const TitleButtonView& button,
                          const QPalette& palette) const;

    const SectionLook* m_frameLook = nullptr;
    const SkinPicture* m_frame = nullptr;
    const SectionLook* m_titleLook = nullptr;
    const SkinPicture* m_titleFrame = nullptr;
    const SkinPicture* m_minimize = nullptr;
    const SkinPicture* m_close = nullptr;
    const SectionLook* m_menuLook = nullptr;
    const SkinPicture* m_menuFrame = nullptr;
    const SectionLook* m_itemLook = nullptr;
    const SkinPicture* m_itemFrame = nullptr;
};

} // namespace sonaveld
