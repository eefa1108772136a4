#include "SkinManager.h"

namespace sonaveld {

SkinManager::SkinManager(QObject* owner) : QObject(owner) {}

} // namespace sonaveld
