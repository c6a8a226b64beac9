#pragma once
// A menu place kept for a calculator still to come.

#include "ui/form.h"

class QLabel;
class QPushButton;

class Vacant : public ui::Form
{
    Q_OBJECT
  public:
    Vacant();
    QPushButton *quitButton;
    QLabel *Label1;
};
