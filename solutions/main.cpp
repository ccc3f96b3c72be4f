// Solution: the solutions lab.
#include "SolutionForm.h"

#include "bench/LabMain.h"

int main(int argc, char** argv) {
    return RunLab(argc, argv, TLab::Solutions, [] { return new TSolutionForm; });
}
