// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FontWarmUp.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include <fontconfig/fontconfig.h>

namespace sonaveld {

FontWarmUp::FontWarmUp()
    : m_thread([fonts = m_fonts.get_future()]() mutable {
          FcInit();
          // Font engines are made per thread, but the database, the families' fallbacks and
          // fontconfig's matching are shared: measuring once here fills them for the GUI thread.
          const QList<QFont> warm = fonts.get();
          if (warm.isEmpty())
              return;
          QFontDatabase::families();
          for (const QFont& font : warm)
              QFontMetrics(font).height();
      })
{
}

FontWarmUp::~FontWarmUp()
{
    finish();
}

void FontWarmUp::warm(const QList<QFont>& fonts)
{
    if (m_handedOver)
        return;
    m_handedOver = true;
    m_fonts.set_value(fonts);
}

void FontWarmUp::finish()
{
    warm({});
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace sonaveld
