// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit2.h"

#include "ColorRef.h"
#include "EffectLabel.h"
#include "EmbeddedPictures.h"
#include "FontStandIns.h"
#include "LinkOpener.h"
#include "PictureBox.h"
#include "ProductInfo.h"
#include "SkinProvider.h"
#include "TextLabel.h"
#include "ThemedButton.h"
#include "ThemedPanel.h"
#include "WindowFrame.h"

#include <QApplication>

using namespace sonaveld;

TForm2* Form2 = nullptr;

// m_frame is built in the initializer list because createComponents sets the caption, client size
// and skin provider on it and parents the outer panel to its client area.
TForm2::TForm2(SkinManager* skinManager, LinkOpener& links, QWidget* parent)
    : QDialog(parent, Qt::Dialog), m_frame(new WindowFrame(this)), m_links(links)
{
    createComponents(skinManager);
}

void TForm2::createComponents(SkinManager* skinManager)
{
    setObjectName(QStringLiteral("Form2"));
    m_frame->setCaption(tr("About"));
    setFont(windowFont());
    // 288 by 192 is the size sPanel1 gets below at 0,0, so the outer panel covers the whole client
    // area.
    m_frame->setClientSize(288, 192);
    move(316, 198);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, fromColorRef(5735325));
    setPalette(pal);
    setAutoFillBackground(true);

    sSkinProvider1 = new SkinProvider(this, skinManager);
    // Without the system menu: a title bar with no buttons at all; the window closes only
    // through OK.
    sSkinProvider1->setBorderIcons(SkinProvider::Minimize | SkinProvider::Maximize);
    m_frame->setSkinProvider(sSkinProvider1);

    sPanel1 = new ThemedPanel(m_frame->client(), skinManager, QStringLiteral("PANEL"));
    sPanel1->setObjectName(QStringLiteral("sPanel1"));
    sPanel1->setGeometry(0, 0, 288, 192);

    sButton1 = new ThemedButton(sPanel1, skinManager, QStringLiteral("BUTTON_BIG"));
    sButton1->setObjectName(QStringLiteral("sButton1"));
    // This places the button under sPanel2, which ends at y 7 + 145 = 152, and inside the client
    // height: 157 + 28 = 185 of 192.
    sButton1->setGeometry(184, 157, 89, 28);
    sButton1->setText(tr("OK"));
    // This is the only call to done() in the window. With reject() empty, OK is the one way it
    // closes, always with the result Accepted.
    connect(sButton1, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    // The focus goes back to the window it came from (else to the window this one belongs to).
    connect(this, &QDialog::finished, this, [this] {
        // m_previous is a QPointer, so a remembered window that has since been destroyed reads as
        // null and the parent is used instead.
        QWidget* back = m_previous ? m_previous.data() : parentWidget();
        // window() lifts a remembered child widget to its top-level window before activating it; a
        // window that is no longer visible is left alone.
        if (back && back->isVisible())
            back->window()->activateWindow();
    });

    // sPanel2 is a child of sPanel1, so this geometry and those of the widgets placed on sPanel2
    // below are relative to their parent panel.
    sPanel2 = new ThemedPanel(sPanel1, skinManager, QStringLiteral("PANEL_LOW"));
    sPanel2->setObjectName(QStringLiteral("sPanel2"));
    sPanel2->setGeometry(8, 7, 273, 145);

    // Both take the theme's light text colour, not a font colour of their own.
    sLabelFX1 = new EffectLabel(sPanel2, skinManager, QStringLiteral("GLOBALINFO"));
    sLabelFX1->setObjectName(QStringLiteral("sLabelFX1"));
    sLabelFX1->move(48, 16);
    sLabelFX1->setFont(pixelFont(QStringLiteral("Arial"), 21));
    sLabelFX1->setText(QStringLiteral("Guitar Sonaveld"));

    sLabelFX2 = new EffectLabel(sPanel2, skinManager, QStringLiteral("GLOBALINFO"));
    sLabelFX2->setObjectName(QStringLiteral("sLabelFX2"));
    sLabelFX2->move(160, 40);
    sLabelFX2->setFont(pixelFont(QStringLiteral("Arial"), 11));
    sLabelFX2->setText(tr("version 1.0"));

    Image1 = new PictureBox(sPanel2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 3, 79, 141);
    Image1->setPicture(imaging::embeddedPicture(u"PNG", u"GUITAR_ABOUT"),
                       imaging::hiDpiPicture(u"PNG", u"GUITAR_ABOUT"));

    // The two captions keep the window's font and text colour.
    Label5 = new TextLabel(sPanel2);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->move(104, 64);
    Label5->setText(tr("Address for your remarks:"));

    Label10 = new TextLabel(sPanel2);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label10->move(104, 96);
    Label10->setText(tr("Information and new versions:"));

    // This is the setup both links share: Verdana 9 in navy with a hand cursor, and hover handlers
    // that receive the label itself, so one pair of handlers serves both. Each click is connected
    // by the caller, since the two links open different targets.
    auto makeLink = [this](const QString& name, int left, int top, QStringView address) {
        auto* label = new TextLabel(sPanel2);
        label->setObjectName(name);
        label->move(left, top);
        label->setFont(pixelFont(QStringLiteral("Verdana"), 9));
        label->setFontColor(fromColorRef(kColorRefNavy));
        label->setCursor(Qt::PointingHandCursor);
        label->setText(address.toString());
        connect(label, &TextLabel::mouseEntered, this,
                [this](TextLabel* sender) { Label1MouseEnter(sender); });
        connect(label, &TextLabel::mouseLeft, this,
                [this](TextLabel* sender) { Label1MouseLeave(sender); });
        return label;
    };
    Label1 = makeLink(QStringLiteral("Label1"), 104, 80, product::authorEmail);
    connect(Label1, &TextLabel::clicked, this, [this] { Label1Click(); });
    Label2 = makeLink(QStringLiteral("Label2"), 104, 111, product::webAddress);
    connect(Label2, &TextLabel::clicked, this, [this] { Label2Click(); });

    setFocusProxy(sButton1);
    sButton1->setFocus();
}

void TForm2::showEvent(QShowEvent* event)
{
    // Every opening starts on OK, so Enter or Space closes the window.
    sButton1->setFocus();
    // The window that was active just before this one is remembered for the finished handler. When
    // this window is already the active one, nothing is remembered and the parent gets the focus
    // back.
    const QWidget* active = QApplication::activeWindow();
    m_previous = active && active != this ? QApplication::activeWindow() : nullptr;
    QDialog::showEvent(event);
}

// Because this is empty, Escape and close requests never reach done(), so finished follows only
// OK.
void TForm2::reject() {}

void TForm2::Label1MouseEnter(QObject* Sender)
{
    // Any sender that is not a TextLabel, null included, is ignored.
    auto* label = qobject_cast<TextLabel*>(Sender);
    if (!label)
        return;
    // The font is copied and set back whole, so only the underline changes and the Verdana 9 from
    // makeLink stays.
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    // The link is blue while hovered; Label1MouseLeave restores the navy that makeLink set, so
    // each pass of the mouse leaves the link as it started.
    label->setFontColor(fromColorRef(kColorRefBlue));
}

void TForm2::Label1MouseLeave(QObject* Sender)
{
    auto* label = qobject_cast<TextLabel*>(Sender);
    if (!label)
        return;
    QFont font = label->font();
    font.setUnderline(false);
    label->setFont(font);
    label->setFontColor(fromColorRef(kColorRefNavy));
}

void TForm2::Label1Click()
{
    // The result is mailto:<address>?subject=<subject>, built from the product constants, so the
    // link carries its subject.
    m_links.open(QStringLiteral("mailto:") + product::authorEmail.toString() +
                 QStringLiteral("?subject=") + product::mailSubject.toString());
}

void TForm2::Label2Click()
{
    m_links.open(product::webAddress.toString());
}
