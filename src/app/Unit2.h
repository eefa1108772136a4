#pragma once

#include "Form.h"

/// The About window: product name, version, picture and two links.
class TForm2 : public sonaveld::Form
{
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
};

extern TForm2* Form2;
