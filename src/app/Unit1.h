// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ChoiceStore.h"
#include "TunerServices.h"

#include <QStringView>
#include <QWidget>

#include <functional>

namespace sonaveld {
class ImageList;
class PictureBox;
class SkinManager;
class SkinProvider;
class ThemedButton;
class ThemedCheckBox;
class ThemedGroupBox;
class ThemedPanel;
class ThemedToolBar;
class ThemedTrackBar;
class ToolButton;
class WindowFrame;
namespace tones {
class ToneBank;
}
} // namespace sonaveld
class MeterWindow;
class TunerMenu;

/// The main window: six string buttons, Mute, the volume bars and the About button. A plain
/// top-level window wearing its own frame and title bar.
class TForm1 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm1(sonaveld::TunerServices services);

    /// The window's own frame and title bar around its client area.
    sonaveld::WindowFrame* frame() const { return m_frame; }

    sonaveld::SkinManager* sSkinManager1;
    sonaveld::SkinProvider* sSkinProvider1;
    sonaveld::ThemedPanel* sPanel1;
    sonaveld::PictureBox* Image1;
    sonaveld::ThemedTrackBar* sTrackBar1;
    sonaveld::ThemedButton* sButton7;
    sonaveld::ThemedGroupBox* sGroupBox1;
    sonaveld::ThemedToolBar* sToolBar1;
    sonaveld::ToolButton* ToolButton1;
    sonaveld::ToolButton* ToolButton2;
    sonaveld::ToolButton* ToolButton3;
    sonaveld::ImageList* ImageList1;
    sonaveld::ToolButton* ToolButton4;
    sonaveld::ToolButton* ToolButton5;
    sonaveld::ToolButton* ToolButton6;
    sonaveld::ThemedToolBar* sToolBar2;
    sonaveld::ToolButton* ToolButton7;
    sonaveld::ThemedTrackBar* sTrackBar2;
    sonaveld::ThemedPanel* sPanel2;
    sonaveld::ThemedCheckBox* sCheckBox1;

    void sButton7Click();
    void sTrackBar1Change(QObject* Sender);
    void ToolButton2Click(QObject* Sender);
    void ToolButton7Click();
    void FormCreate();

    /// Starts looping the tone resource `name` ("st1".."st6"); a missing one changes nothing.
    void PlayToneResource(QStringView name);

    /// What the strings play: reference pitch, tuning and tone colour. A string that sounds
    /// goes on in the new choice at once. `remember` writes it to the settings file.
    void applyTunerChoice(const sonaveld::tones::TunerChoice& choice, bool remember = true);
    sonaveld::tones::ToneBank* toneBank() const { return m_toneBank; }
    /// The context menu of the client area, made when first asked for.
    TunerMenu* tunerMenu();
    /// Opens the tuning meter beside this window, or closes it (key L, the menu).
    void toggleMeter();
    /// The tuning meter, once it has been opened.
    MeterWindow* meter() const { return m_meter; }

    /// Makes the About window and sets `Form2`, called by the About button while `Form2` is
    /// still null, so the window is built when it is first needed rather than at start.
    void setAboutWindowMaker(std::function<void()> make) { m_makeAboutWindow = std::move(make); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createComponents();
    void readRememberedChoice();

    sonaveld::WindowFrame* m_frame;
    bool m_shownOnce = false;

    sonaveld::TunerServices m_services;
    TunerMenu* m_tunerMenu = nullptr;
    std::function<void()> m_makeAboutWindow;
    MeterWindow* m_meter = nullptr;
    // A late answer to the start-up volume read must not undo a position the user has set.
    bool m_volumeSetByUser = false;
    bool m_showingDeviceVolume = false; // the answer is being shown: its changes are not the user's
    sonaveld::tones::ChoiceStore m_choiceStore;
    sonaveld::tones::ToneBank* m_toneBank = nullptr;
};

extern TForm1* Form1;
