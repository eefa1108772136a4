// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TunerMenu.h"

#include "ContextMenu.h"
#include "CustomTuningDialog.h"
#include "WindowFrame.h"

#include <QActionGroup>
#include <QTimer>

using namespace sonaveld;
using namespace sonaveld::tones;

namespace {

QString hertz(int pitch)
{
    return TunerMenu::tr("%1 Hz").arg(pitch);
}

} // namespace

// The object is a child of the frame's window and lives as long as it; build() makes every entry
// before show() sets their checks from the default choice held in m_choice.
TunerMenu::TunerMenu(WindowFrame* frame, SkinManager* skinManager)
    : QObject(frame->window()), m_frame(frame), m_window(frame->window()),
      m_skinManager(skinManager), m_menu(new ContextMenu(frame))
{
    m_menu->setObjectName(QStringLiteral("TunerMenu"));
    build();
    show(m_choice);
}

// The owner's entries go above the tuner's: the first call puts a separator before the
// reference-pitch submenu, and each later entry is inserted just before that separator, so entries
// keep the order they were added in.
QAction* TunerMenu::addEntry(const QString& text, const QString& shortcut)
{
    if (!m_ownerEntriesEnd)
        m_ownerEntriesEnd = m_menu->insertSeparator(m_tunerEntries);
    // Qt menus show text after a tab as the entry's shortcut column.
    auto* entry = new QAction(shortcut.isEmpty() ? text : text + u'\t' + shortcut, m_menu);
    m_menu->insertAction(m_ownerEntriesEnd, entry);
    return entry;
}

void TunerMenu::build()
{
    ContextMenu* pitch = m_menu->addSubmenu(tr("Reference pitch"));
    // Marks where the tuner's own entries begin; addEntry inserts its separator before it.
    m_tunerEntries = pitch->menuAction();
    m_pitches = new QActionGroup(this);
    // Each preset carries its pitch as data, which the group's handler reads back; the group keeps
    // only one pitch checked.
    for (int value : kPresetReferencePitches) {
        QAction* a = m_pitches->addAction(hertz(value));
        a->setCheckable(true);
        a->setData(value);
        pitch->addAction(a);
    }
    // The pitch in use when it is none of the presets.
    m_otherPitch = m_pitches->addAction(QString());
    m_otherPitch->setCheckable(true);
    pitch->addAction(m_otherPitch);
    pitch->addSeparator();
    m_higher = pitch->addAction(tr("1 Hz higher"));
    m_lower = pitch->addAction(tr("1 Hz lower"));
    connect(m_pitches, &QActionGroup::triggered, this, [this](QAction* a) {
        // Each handler copies the current choice and changes only its own field, so the other
        // settings are kept.
        TunerChoice next = m_choice;
        next.referencePitch = a->data().toInt();
        choose(next);
    });
    const auto step = [this](int by) {
        TunerChoice next = m_choice;
        // The clamp keeps the pitch within kLowestReferencePitch..kHighestReferencePitch; at
        // either end show() has already disabled the step that would pass it.
        next.referencePitch =
            std::clamp(m_choice.referencePitch + by, kLowestReferencePitch, kHighestReferencePitch);
        choose(next);
    };
    connect(m_higher, &QAction::triggered, this, [step] { step(1); });
    connect(m_lower, &QAction::triggered, this, [step] { step(-1); });

    ContextMenu* tuning = m_menu->addSubmenu(tr("Tuning"));
    m_tunings = new QActionGroup(this);
    for (const TuningInfo& info : listedTunings()) {
        QAction* a = m_tunings->addAction(tuningTitle(info));
        a->setCheckable(true);
        a->setData(int(info.tuning));
        tuning->addAction(a);
    }
    tuning->addSeparator();
    m_custom = tuning->addAction(tr("Custom..."));
    m_custom->setCheckable(true);
    connect(m_tunings, &QActionGroup::triggered, this, [this](QAction* a) {
        TunerChoice next = m_choice;
        next.tuning = Tuning(a->data().toInt());
        choose(next);
    });
    // The dialog runs modally: it opens once the menu has closed.
    connect(m_custom, &QAction::triggered, this,
            [this] { QTimer::singleShot(0, this, &TunerMenu::editCustomTuning); });

    ContextMenu* tone = m_menu->addSubmenu(tr("Tone"));
    m_colours = new QActionGroup(this);
    for (ToneColour colour :
         {ToneColour::StoredRecordings, ToneColour::Soft, ToneColour::Plucked}) {
        QAction* a = m_colours->addAction(toneColourTitle(colour));
        a->setCheckable(true);
        a->setData(int(colour));
        tone->addAction(a);
    }
    connect(m_colours, &QActionGroup::triggered, this, [this](QAction* a) {
        TunerChoice next = m_choice;
        next.colour = ToneColour(a->data().toInt());
        choose(next);
    });

    m_menu->addSeparator();
    m_reset = m_menu->addAction(tr("Standard tuning at 440 Hz"));
    connect(m_reset, &QAction::triggered, this, [this] {
        // Everything that plays goes back to the default; the player's own strings are kept
        // for the next time the custom tuning is chosen.
        TunerChoice next;
        next.customStrings = m_choice.customStrings;
        choose(next);
    });
}

// Only updates the menu to match `choice`, emitting nothing; choose() adds the signal.
void TunerMenu::show(const TunerChoice& choice)
{
    m_choice = choice;
    bool preset = false;
    for (QAction* a : m_pitches->actions()) {
        if (a == m_otherPitch)
            continue;
        a->setChecked(a->data().toInt() == choice.referencePitch);
        preset = preset || a->isChecked();
    }
    // When the pitch is none of the presets, the extra entry appears, named and checked with that
    // pitch; otherwise it is hidden.
    m_otherPitch->setVisible(!preset);
    m_otherPitch->setText(hertz(choice.referencePitch));
    m_otherPitch->setData(choice.referencePitch);
    m_otherPitch->setChecked(!preset);
    m_higher->setEnabled(choice.referencePitch < kHighestReferencePitch);
    m_lower->setEnabled(choice.referencePitch > kLowestReferencePitch);
    for (QAction* a : m_tunings->actions())
        a->setChecked(Tuning(a->data().toInt()) == choice.tuning);
    // The custom entry is outside the tunings group, so its check is set on its own.
    m_custom->setChecked(choice.tuning == Tuning::Custom);
    for (QAction* a : m_colours->actions())
        a->setChecked(ToneColour(a->data().toInt()) == choice.colour);
    m_reset->setEnabled(!choice.isDefault());
}

void TunerMenu::popup(QPoint globalPos)
{
    m_menu->popup(globalPos);
}

void TunerMenu::popupFor(const QWidget* focus)
{
    // Opens at the centre of the focused control when it is visible in this window, else at the
    // top-left of the frame's client area.
    if (focus && focus->window() == m_window && focus->isVisible())
        popup(focus->mapToGlobal(focus->rect().center()));
    else
        popup(m_frame->client()->mapToGlobal(QPoint(0, 0)));
}

// Finds an entry by its shown text: at the top level when `submenu` is empty, else inside the
// submenu of that title; nullptr when there is none.
QAction* TunerMenu::action(const QString& submenu, const QString& text) const
{
    for (QAction* top : m_menu->actions()) {
        if (submenu.isEmpty() && top->text() == text)
            return top;
        if (top->menu() && top->text() == submenu) {
            for (QAction* a : top->menu()->actions()) {
                if (a->text() == text)
                    return a;
            }
        }
    }
    return nullptr;
}

CustomTuningDialog* TunerMenu::customDialog()
{
    // Made on first use and parented to the window, then the same dialog is reused.
    if (!m_customDialog)
        m_customDialog = new CustomTuningDialog(m_skinManager, m_window);
    return m_customDialog;
}

void TunerMenu::editCustomTuning()
{
    // The check stays on what is in use until the player confirms.
    show(m_choice);
    CustomTuningDialog* dialog = customDialog();
    // The dialog starts from the stored custom strings and current pitch; when edit() returns
    // false, nothing changes.
    if (!dialog->edit(m_choice.customStrings, m_choice.referencePitch))
        return;
    TunerChoice next = m_choice;
    next.tuning = Tuning::Custom;
    next.customStrings = dialog->entries();
    choose(next);
}

// The menu is updated before the signal, so listeners already find it matching the new choice.
void TunerMenu::choose(const TunerChoice& choice)
{
    show(choice);
    emit chosen(choice);
}
