#pragma once

#include "SkinData.h"

#include <QSlider>

namespace sonaveld {

/// A horizontal track bar drawn from its theme section ("TRACKBAR").
///
/// Setting a new position runs the change notification before the assignment returns;
/// setting the same position does nothing; values outside the range store the nearest bound.
class ThemedTrackBar : public QSlider, public Themed
{
    Q_OBJECT
public:
    ThemedTrackBar(QWidget* parent, SkinManager* manager, const QString& section);

    int position() const { return value(); }
    void setPosition(int position);

    void setRange(int min, int max) { QSlider::setRange(min, max); }

signals:
    /// The position changed, or the user acted on the bar.
    void changed(ThemedTrackBar* sender);
};

} // namespace sonaveld
