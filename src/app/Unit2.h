// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Form.h"

class QObject;

namespace sonaveld {
class EffectLabel;
class LinkOpener;
class PictureBox;
class SkinManager;
class SkinProvider;
class TextLabel;
class ThemedButton;
class ThemedPanel;
} // namespace sonaveld

/// The About window: product name, version, picture and two links.
class TForm2 : public sonaveld::Form
{
    Q_OBJECT
public:
    /// `skinManager` is the main window's, whose theme this window takes; `links` opens the
    /// e-mail and web links. Both must outlive the window. `parent` (the main window) keeps
    /// this window above it and out of the task bar.
    TForm2(sonaveld::SkinManager* skinManager, sonaveld::LinkOpener& links,
           QWidget* parent = nullptr);

    sonaveld::SkinProvider* sSkinProvider1;
    sonaveld::ThemedPanel* sPanel1;
    sonaveld::ThemedButton* sButton1;
    sonaveld::ThemedPanel* sPanel2;
    sonaveld::EffectLabel* sLabelFX1;
    sonaveld::EffectLabel* sLabelFX2;
    sonaveld::PictureBox* Image1;
    sonaveld::TextLabel* Label5;
    sonaveld::TextLabel* Label10;
    sonaveld::TextLabel* Label1;
    sonaveld::TextLabel* Label2;

    void Label1MouseEnter(QObject* Sender);
    void Label1MouseLeave(QObject* Sender);
    void Label1Click();
    void Label2Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createComponents(sonaveld::SkinManager* skinManager);

    sonaveld::LinkOpener& m_links;
};

extern TForm2* Form2;
