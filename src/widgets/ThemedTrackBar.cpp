#include "ThemedTrackBar.h"

namespace sonaveld {

ThemedTrackBar::ThemedTrackBar(QWidget* parent, SkinManager* manager, const QString& section)
    : QSlider(Qt::Horizontal, parent), Themed(manager, section)
{
    setFocusPolicy(Qt::StrongFocus);
    setTickPosition(QSlider::TicksBelow);
    connect(this, &QSlider::valueChanged, this, [this] { emit changed(this); });
}

void ThemedTrackBar::setPosition(int position)
{
    setValue(std::clamp(position, minimum(), maximum()));
}

} // namespace sonaveld
