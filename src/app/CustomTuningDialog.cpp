// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CustomTuningDialog.h"

#include "ColorRef.h"
#include "FontStandIns.h"
#include "Notes.h"
#include "SkinProvider.h"
#include "TextLabel.h"
#include "ThemedButton.h"
#include "ThemedPanel.h"
#include "TunerChoice.h"
#include "WindowFrame.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>

using namespace sonaveld;

namespace {

// Vertical pitch of one string's row, in pixels.
constexpr int kRowHeight = 26;
constexpr int kFirstRow = 10;
constexpr QSize kClientSize{300, 256};

} // namespace

CustomTuningDialog::CustomTuningDialog(SkinManager* skinManager, QWidget* parent)
    : QDialog(parent, Qt::Dialog), m_frame(new WindowFrame(this))
{
    setObjectName(QStringLiteral("CustomTuningDialog"));
    m_frame->setCaption(tr("Custom tuning"));
    setFont(windowFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, fromColorRef(5735325));
    setPalette(pal);
    setAutoFillBackground(true);

    auto* provider = new SkinProvider(this, skinManager);
    // As the About window: no title buttons; OK, Cancel or Escape close it.
    provider->setBorderIcons(SkinProvider::Minimize | SkinProvider::Maximize);
    m_frame->setSkinProvider(provider);

    auto* background = new ThemedPanel(m_frame->client(), skinManager, QStringLiteral("PANEL"));
    background->setGeometry(QRect(QPoint(0, 0), kClientSize));
    auto* strings = new ThemedPanel(background, skinManager, QStringLiteral("PANEL_LOW"));
    // Six rows plus 40 pixels for the two-line reason: 10 + 6 × 26 + 40 = 206 pixels high.
    strings->setGeometry(8, 8, 284, kFirstRow + 6 * kRowHeight + 40);

    for (int string = 1; string <= 6; ++string) {
        // String 3, for example, has its top at 10 + 2 × 26 = 62.
        const int top = kFirstRow + (string - 1) * kRowHeight;
        auto* name = new TextLabel(strings);
        name->move(10, top + 4);
        name->setText(tr("String %1").arg(string));
        auto* field = new QLineEdit(strings);
        field->setObjectName(QStringLiteral("String%1").arg(string));
        field->setGeometry(76, top, 80, 21);
        field->setAccessibleName(tr("String %1").arg(string));
        // Every keystroke re-reads all six strings through check(), since the reason shown is the
        // first failing string.
        connect(field, &QLineEdit::textChanged, this, &CustomTuningDialog::check);
        // Return in any field acts as OK, which still accepts only when every entry can be played.
        connect(field, &QLineEdit::returnPressed, this, [this] { m_ok->click(); });
        m_fields[size_t(string - 1)] = field;
        auto* reading = new TextLabel(strings);
        reading->move(166, top + 4);
        m_readings[size_t(string - 1)] = reading;
    }
    // The reason may take two lines.
    m_error = new QLabel(strings);
    m_error->setObjectName(QStringLiteral("Error"));
    // Just below the sixth row, at 10 + 156 + 2 = 168, and 32 pixels high, enough for two wrapped
    // lines.
    m_error->setGeometry(10, kFirstRow + 6 * kRowHeight + 2, 264, 32);
    m_error->setWordWrap(true);
    m_error->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette errorPalette = m_error->palette();
    errorPalette.setColor(QPalette::WindowText, fromColorRef(kColorRefNavy));
    m_error->setPalette(errorPalette);

    m_ok = new ThemedButton(background, skinManager, QStringLiteral("BUTTON_BIG"));
    m_ok->setObjectName(QStringLiteral("OkButton"));
    // 36 pixels above the client's bottom edge: y = 256 − 36 = 220.
    m_ok->setGeometry(106, kClientSize.height() - 36, 89, 28);
    m_ok->setText(tr("OK"));
    connect(m_ok, &QPushButton::clicked, this, [this] {
        // error() is checked again here, so OK never accepts an unplayable entry whatever state
        // the button is in.
        if (error().isEmpty())
            done(QDialog::Accepted);
    });
    m_cancel = new ThemedButton(background, skinManager, QStringLiteral("BUTTON_BIG"));
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    m_cancel->setGeometry(203, kClientSize.height() - 36, 89, 28);
    m_cancel->setText(tr("Cancel"));
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape goes through the Cancel button, so it rejects exactly as a click does.
    connect(escape, &QShortcut::activated, m_cancel, &QPushButton::click);

    m_frame->setClientSize(kClientSize.width(), kClientSize.height());
}

bool CustomTuningDialog::edit(const std::array<QString, 6>& entries, int referencePitch)
{
    // Set before the texts, so the check() that each changed text triggers already reads at this
    // pitch.
    m_referencePitch = referencePitch;
    for (size_t i = 0; i < entries.size(); ++i)
        m_fields[i]->setText(entries[i]);
    // Called directly because setText emits no textChanged when a field already holds that text.
    // Without it, a new reference pitch would not be shown for unchanged entries.
    check();
    // The focus starts on the last field, string 6, with its text selected so typing replaces it.
    m_fields[5]->setFocus();
    m_fields[5]->selectAll();
    // Over the middle of the window it belongs to.
    if (QWidget* owner = parentWidget()) {
        const QRect main = outerGeometry(owner->window());
        const QRect own = outerGeometry(this);
        move(main.left() + (main.width() - own.width()) / 2,
             main.top() + (main.height() - own.height()) / 2);
    }
    // The focus goes back to the window that was active (else to the one this belongs to).
    QPointer<QWidget> previous = QApplication::activeWindow();
    if (!previous && parentWidget())
        previous = parentWidget()->window();
    const int result = exec();
    if (previous && previous != this && previous->isVisible())
        previous->activateWindow();
    return result == QDialog::Accepted;
}

std::array<QString, 6> CustomTuningDialog::entries() const
{
    std::array<QString, 6> out;
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = m_fields[i]->text().trimmed();
    return out;
}

QString CustomTuningDialog::error() const
{
    for (int string = 1; string <= 6; ++string) {
        QString reason;
        // The strings are checked in order from 1, so only the first failing one gives its reason.
        // For example: "String 2: …".
        if (!tones::readStringEntry(m_fields[size_t(string - 1)]->text(), m_referencePitch,
                                    &reason))
            return tr("String %1: %2").arg(string).arg(reason);
    }
    return {};
}

void CustomTuningDialog::check()
{
    for (int string = 1; string <= 6; ++string) {
        const auto pitch =
            tones::readStringEntry(m_fields[size_t(string - 1)]->text(), m_referencePitch);
        // A string that cannot be read shows "?" in place of a frequency.
        m_readings[size_t(string - 1)]->setText(
            pitch ? tr("%1 Hz").arg(tones::frequencyText(pitch->frequency)) : QStringLiteral("?"));
    }
    const QString reason = error();
    m_error->setText(reason);
    // OK is enabled exactly when error() finds nothing.
    m_ok->setEnabled(reason.isEmpty());
}
