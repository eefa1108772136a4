/*
 * Stores the window and manager; the window is also the QObject parent, so it deletes the
 * provider.
 */
#include "SkinProvider.h"

#include <QWidget>

namespace sonaveld {

SkinProvider::SkinProvider(QWidget* window, SkinManager* manager)
    : QObject(window), m_window(window), m_manager(manager)
{
}

} // namespace sonaveld
