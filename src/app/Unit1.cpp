// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit1.h"

#include "ColorRef.h"
#include "ContextMenu.h"
#include "DeviceVolume.h"
#include "EmbeddedPictures.h"
#include "FontStandIns.h"
#include "ImageList.h"
#include "MeterWindow.h"
#include "PictureBox.h"
#include "ProgramTheme.h"
#include "ResourceCatalog.h"
#include "SkinManager.h"
#include "SkinProvider.h"
#include "SoundService.h"
#include "StringKeys.h"
#include "ThemedButton.h"
#include "ThemedCheckBox.h"
#include "ThemedGroupBox.h"
#include "ThemedPanel.h"
#include "ThemedToolBar.h"
#include "ThemedTrackBar.h"
#include "ToneBank.h"
#include "ToolButton.h"
#include "TunerMenu.h"
#include "Unit2.h"
#include "WindowFrame.h"
#include "WindowMenu.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QScopedValueRollback>
#include <QShortcut>

using namespace sonaveld;

TForm1* Form1 = nullptr;

namespace {

ToolButton* stringButton(ThemedToolBar* bar, const QString& caption, int number)
{
    auto* button = new ToolButton(bar);
    button->setObjectName(QStringLiteral("ToolButton%1").arg(number));
    button->setButtonStyle(ToolButton::Style::Check);
    button->setGrouped(true);
    button->setTag(number);
    button->setImageIndex(number - 1);
    button->setCaption(caption);
    // What assistive tools call it: the string, its note and pitch, as the default plays them.
    button->setAccessibleName(tones::TunerChoice{}.stringDescription(number));
    return button;
}

} // namespace

TForm1::TForm1(TunerServices services)
    : QWidget(nullptr, Qt::Window), m_frame(new WindowFrame(this)), m_services(services)
{
    createComponents();
    FormCreate();
}

void TForm1::createComponents()
{
    setObjectName(QStringLiteral("Form1"));
    m_frame->setCaption(tr("Guitar Sonaveld 1.0"));
    // The program's icon, for this window, the About window and the task bar. The first frame
    // does not show it (the title bar has no icon), so it is decoded and handed to the window
    // system just after that frame.
    connect(m_frame, &WindowFrame::firstFrameDrawn, this,
            [] { QApplication::setWindowIcon(imaging::programIcon()); });
    setFont(windowFont());
    move(270, 175); // centred on the desktop when first shown
    QPalette pal = palette();
    pal.setColor(QPalette::Window, fromColorRef(5735325));
    setPalette(pal);
    setAutoFillBackground(true);

    sSkinManager1 = new SkinManager(this, programTheme());
    sSkinManager1->setSkinName(QStringLiteral("Retro (internal)"));
    sSkinManager1->setSkinDirectory(QStringLiteral("c:\\Skins"));

    sSkinProvider1 = new SkinProvider(this, sSkinManager1);
    sSkinProvider1->setBorderIcons(SkinProvider::SystemMenu | SkinProvider::Minimize);
    m_frame->setSkinProvider(sSkinProvider1);

    ImageList1 = new ImageList(this, QSize(40, 40));
    const QVector<QImage> hiDpiGlyphs = imaging::hiDpiButtonGlyphs();
    for (const QImage& glyph : imaging::buttonGlyphs())
        ImageList1->add(QPixmap::fromImage(glyph),
                        QPixmap::fromImage(hiDpiGlyphs.value(ImageList1->count())));

    sPanel1 = new ThemedPanel(m_frame->client(), sSkinManager1, QStringLiteral("PANEL"));
    sPanel1->setGeometry(0, 0, 445, 268);

    sButton7 = new ThemedButton(sPanel1, sSkinManager1, QStringLiteral("BUTTON_BIG"));
    sButton7->setGeometry(312, 220, 120, 33);
    sButton7->setText(tr("About"));
    connect(sButton7, &QPushButton::clicked, this, [this] { sButton7Click(); });

    sGroupBox1 = new ThemedGroupBox(sPanel1, sSkinManager1, QStringLiteral("GROUPBOX"));
    sGroupBox1->setGeometry(312, 8, 121, 201);
    sGroupBox1->setTitle(tr("Volume"));

    // Each bar gets its range before any position is set.
    auto makeTrackBar = [this](int top) {
        auto* bar = new ThemedTrackBar(sGroupBox1, sSkinManager1, QStringLiteral("TRACKBAR"));
        bar->setGeometry(8, top, 105, 34);
        bar->setRange(0, 655);
        bar->setTickInterval(70);
        connect(bar, &ThemedTrackBar::changed, this,
                [this](ThemedTrackBar* sender) { sTrackBar1Change(sender); });
        return bar;
    };
    sTrackBar1 = makeTrackBar(23);
    sTrackBar1->setObjectName(QStringLiteral("sTrackBar1"));
    sTrackBar1->setAccessibleName(tr("Left volume"));
    sTrackBar2 = makeTrackBar(63);
    sTrackBar2->setObjectName(QStringLiteral("sTrackBar2"));
    sTrackBar2->setAccessibleName(tr("Right volume"));

    sCheckBox1 = new ThemedCheckBox(sGroupBox1, sSkinManager1, QStringLiteral("CHECKBOX"));
    sCheckBox1->setGeometry(17, 168, 86, 20);
    sCheckBox1->setText(tr("Synchronize"));
    sCheckBox1->setChecked(true);

    sToolBar1 = new ThemedToolBar(sPanel1, sSkinManager1, QStringLiteral("CHECKBOX"));
    sToolBar1->setGeometry(167, 3, 139, 191);
    sToolBar1->setButtonSize(QSize(64, 60));
    sToolBar1->setImages(ImageList1);
    ToolButton1 = stringButton(sToolBar1, QStringLiteral("    String1    "), 1);
    ToolButton2 = stringButton(sToolBar1, QStringLiteral("    String2    "), 2);
    ToolButton3 = stringButton(sToolBar1, QStringLiteral("String3"), 3);
    ToolButton4 = stringButton(sToolBar1, QStringLiteral("String4"), 4);
    ToolButton5 = stringButton(sToolBar1, QStringLiteral("String5"), 5);
    ToolButton6 = stringButton(sToolBar1, QStringLiteral("String6"), 6);
    for (int i = 0; i < sToolBar1->buttonCount(); ++i) {
        ToolButton* button = sToolBar1->button(i);
        connect(button, &ToolButton::clicked, this, [this, button] { ToolButton2Click(button); });
    }

    sToolBar2 = new ThemedToolBar(sPanel1, sSkinManager1, QStringLiteral("CHECKBOX"));
    sToolBar2->setGeometry(167, 195, 138, 67);
    sToolBar2->setButtonSize(QSize(130, 60));
    sToolBar2->setImages(ImageList1);
    ToolButton7 = new ToolButton(sToolBar2);
    ToolButton7->setObjectName(QStringLiteral("ToolButton7"));
    ToolButton7->setButtonStyle(ToolButton::Style::Check);
    ToolButton7->setGrouped(true);
    ToolButton7->setTag(0);
    ToolButton7->setImageIndex(6);
    ToolButton7->setCaption(QStringLiteral("                 Mute                "));
    ToolButton7->setAccessibleName(tr("Mute"));
    ToolButton7->setDown(true);
    connect(ToolButton7, &ToolButton::clicked, this, [this] { ToolButton7Click(); });

    // Keys 1 to 6 and M click the string buttons and Mute, as the pointer does, on any
    // keyboard layout.
    auto* keys = new StringKeys(this);
    for (int i = 0; i < 6; ++i)
        keys->bind(Qt::Key(Qt::Key_1 + i), sToolBar1->button(i));
    keys->bind(Qt::Key_M, ToolButton7);

    // The context menu of the client area: right click, the Menu key, Shift+F10. L opens and
    // closes the tuning meter. Both are made when first used.
    m_frame->client()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_frame->client(), &QWidget::customContextMenuRequested, this,
            [this](QPoint pos) { tunerMenu()->popup(m_frame->client()->mapToGlobal(pos)); });
    auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] { tunerMenu()->popupFor(focusWidget()); });
    auto* meterKey = new QShortcut(QKeySequence(Qt::Key_L), this);
    meterKey->setAutoRepeat(false);
    connect(meterKey, &QShortcut::activated, this, &TForm1::toggleMeter);

    sPanel2 = new ThemedPanel(sPanel1, sSkinManager1, QStringLiteral("PANEL_LOW"));
    sPanel2->setGeometry(8, 8, 145, 253);

    Image1 = new PictureBox(sPanel2);
    Image1->setGeometry(4, 1, 137, 251);
    Image1->setPicture(imaging::embeddedPicture(u"PNG", u"GUITAR_MAIN"),
                       imaging::hiDpiPicture(u"PNG", u"GUITAR_MAIN"));

    // Tab walks About, the two bars and the check box; panels and tool bars take no focus.
    setTabOrder(sButton7, sTrackBar1);
    setTabOrder(sTrackBar1, sTrackBar2);
    setTabOrder(sTrackBar2, sCheckBox1);
    setFocusProxy(sButton7);
    sButton7->setFocus();

    // Reference pitch, tuning and tone colour: the stored recordings until the player's
    // remembered choice, if any, is read after the first frame.
    m_toneBank = new tones::ToneBank(this);
    connect(m_frame, &WindowFrame::firstFrameDrawn, this, &TForm1::readRememberedChoice,
            Qt::QueuedConnection);

    // Last: laying out the frame around the client area measures the title's font, which is
    // being prepared beside the work above.
    m_frame->setClientSize(445, 268);
}

void TForm1::showEvent(QShowEvent* event)
{
    if (!m_shownOnce)
        centreOnDesktop(this);
    m_shownOnce = true;
    QWidget::showEvent(event);
}

void TForm1::readRememberedChoice()
{
    if (m_choiceStore.exists())
        applyTunerChoice(m_choiceStore.load(), false);
}

void TForm1::applyTunerChoice(const tones::TunerChoice& choice, bool remember)
{
    if (remember)
        m_choiceStore.save(choice);
    m_toneBank->setChoice(choice);
    if (m_tunerMenu)
        m_tunerMenu->show(choice);
    if (m_meter)
        m_meter->setTunerChoice(choice);
    const bool namesOfOld = choice.tuning == tones::Tuning::Standard &&
                            choice.referencePitch == tones::kDefaultReferencePitch;
    for (int i = 0; i < 6; ++i) {
        ToolButton* button = sToolBar1->button(i);
        const QString description = choice.stringDescription(button->tag());
        button->setAccessibleName(description);
        // The tool tip names the key in any case, and the pitch once it is not the stored one.
        const QString key = StringKeys::keyName(Qt::Key(Qt::Key_0 + button->tag()));
        button->setToolTip(namesOfOld ? key : description + u'\n' + key);
        if (button->isDown())
            ToolButton2Click(button); // the string that sounds goes on at its new pitch
    }
}

void TForm1::FormCreate()
{
    // The answer arrives once the sound server has been asked; the right channel goes first. If
    // the user has moved a bar by then, that position is newer than the answer and stays.
    QPointer<TForm1> self(this);
    m_services.volume.read([self](quint32 word) {
        if (!self || self->m_volumeSetByUser)
            return;
        const QScopedValueRollback showing(self->m_showingDeviceVolume, true);
        self->sTrackBar2->setPosition(rightLevel(word) / 100);
        self->sTrackBar1->setPosition(leftLevel(word) / 100);
    });
}

void TForm1::sTrackBar1Change(QObject* Sender)
{
    if (!m_showingDeviceVolume)
        m_volumeSetByUser = true;
    if (sCheckBox1->isChecked() && Sender == sTrackBar1)
        sTrackBar2->setPosition(sTrackBar1->position());
    else if (sCheckBox1->isChecked())
        sTrackBar1->setPosition(sTrackBar2->position());
    m_services.volume.write(
        volumeWord(quint16(sTrackBar1->position() * 100), quint16(sTrackBar2->position() * 100)));
}

void TForm1::ToolButton2Click(QObject* Sender)
{
    ToolButton7->setDown(false);
    const auto* button = qobject_cast<ToolButton*>(Sender);
    if (!button)
        return;
    const int tag = button->tag();
    if (tag < 1 || tag > 6)
        return;
    if (m_toneBank->usesStoredTones())
        PlayToneResource(QStringLiteral("st%1").arg(tag));
    else if (const QByteArray tone = m_toneBank->tone(tag); !tone.isEmpty())
        m_services.sound.playLoopingShared(tone);
}

void TForm1::PlayToneResource(QStringView name)
{
    const QByteArrayView tone = ResourceCatalog::find(u"WAVE", name);
    if (tone.isEmpty())
        return; // whatever plays keeps playing
    m_services.sound.playLooping(tone);
}

void TForm1::ToolButton7Click()
{
    m_services.sound.stop();
    for (int i = 0; i <= 5; ++i)
        sToolBar1->button(i)->setDown(false);
}

TunerMenu* TForm1::tunerMenu()
{
    if (m_tunerMenu)
        return m_tunerMenu;
    m_tunerMenu = new TunerMenu(m_frame, sSkinManager1);
    m_tunerMenu->show(m_toneBank->choice());
    connect(m_tunerMenu, &TunerMenu::chosen, this,
            [this](const tones::TunerChoice& choice) { applyTunerChoice(choice); });
    QAction* meterEntry = m_tunerMenu->addEntry(tr("Tuning meter"), QStringLiteral("L"));
    meterEntry->setCheckable(true);
    meterEntry->setChecked(m_meter && m_meter->isVisible());
    connect(meterEntry, &QAction::triggered, this, &TForm1::toggleMeter);
    connect(m_tunerMenu->menu(), &QMenu::aboutToShow, meterEntry,
            [this, meterEntry] { meterEntry->setChecked(m_meter && m_meter->isVisible()); });
    return m_tunerMenu;
}

void TForm1::toggleMeter()
{
    if (m_meter && m_meter->isVisible()) {
        m_meter->close();
        return;
    }
    if (!m_meter) {
        m_meter = new MeterWindow(sSkinManager1, m_services.capture, this);
        m_meter->setTunerChoice(m_toneBank->choice());
    }
    m_meter->placeBeside(outerGeometry(this));
    m_meter->show();
}

void TForm1::sButton7Click()
{
    if (!Form2 && m_makeAboutWindow)
        m_makeAboutWindow();
    if (!Form2 || Form2->isVisible())
        return;
    // Both windows draw their own frames, so their outer sizes are known before showing.
    const QRect main = outerGeometry(this);
    const QRect about = outerGeometry(Form2);
    Form2->move(main.left() + (main.width() - about.width()) / 2,
                main.top() + (main.height() - about.height()) / 2);
    Form2->exec();
}
