// TSolutionForm: the solutions lab's window, "Διαλύματα".
#pragma once

#include "bench/ChildForm.h"

TLabSetup SolutionLabSetup();

class TSolutionForm : public TChildForm {
public:
    explicit TSolutionForm(QWidget* parent = nullptr) : TChildForm(SolutionLabSetup(), parent) {}
};
