// TMiscibilityForm: the dissolving lab's window, "Διαλυτότητα ουσιών".
#pragma once

#include "bench/ChildForm.h"

TLabSetup MiscibilityLabSetup();

class TMiscibilityForm : public TChildForm {
public:
    explicit TMiscibilityForm(QWidget* parent = nullptr) : TChildForm(MiscibilityLabSetup(), parent) {}
};
