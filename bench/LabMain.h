// The start of either program: application object and title, lab identity, the lab window, the loop.
#pragma once

#include "LabSetup.h"

#include <functional>

class TChildForm;

int RunLab(int argc, char** argv, TLab lab, const std::function<TChildForm*()>& createForm);
