// Miscibil: the dissolving lab.
#include "MiscibilityForm.h"

#include "bench/LabMain.h"

int main(int argc, char** argv) {
    return RunLab(argc, argv, TLab::Dissolving, [] { return new TMiscibilityForm; });
}
