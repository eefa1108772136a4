// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QPointer>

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
class WindowFrame;
} // namespace sonaveld

/// The About window: product name, version, picture and two links. A dialog shown modally
/// (exec()) that closes only through OK, with the result 1 (QDialog::Accepted): Escape and
/// requests to close it do nothing while it is open. When it closes, the window that was active
/// when it opened gets the focus back.
class TForm2 : public QDialog
{
    Q_OBJECT
public:
    /// `skinManager` is the main window's, whose theme this window takes; `links` opens the
    /// e-mail and web links. Both must outlive the window. `parent` (the main window) keeps
    /// this window above it and out of the task bar.
    TForm2(sonaveld::SkinManager* skinManager, sonaveld::LinkOpener& links,
           QWidget* parent = nullptr);

    /// The window's own frame and title bar around its client area.
    sonaveld::WindowFrame* frame() const { return m_frame; }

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

    /// Escape and requests to close it: the window stays open.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createComponents(sonaveld::SkinManager* skinManager);

    sonaveld::WindowFrame* m_frame;
    QPointer<QWidget> m_previous; // active when it opened

    sonaveld::LinkOpener& m_links;
};

extern TForm2* Form2;
