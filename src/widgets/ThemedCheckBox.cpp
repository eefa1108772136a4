#include "ThemedCheckBox.h"

namespace sonaveld {

ThemedCheckBox::ThemedCheckBox(QWidget* parent, SkinManager* manager, const QString& section)
    : QCheckBox(parent), Themed(manager, section)
{
    setFocusPolicy(Qt::StrongFocus);
}

} // namespace sonaveld
