// The snapshot of a bench: taken from the items through their Save, and laid out on a fresh bench through
// their Restore, each item judging its own fields, so that a file is checked whole on a bench nobody sees
// before it takes the place of the one shown.
#pragma once

#include "BenchFile.h"
#include "LabSetup.h"

class TBench;

// Every item on the bench, in stacking order, with the items each holds numbered.
TBenchSnapshot TakeSnapshot(const TBench& bench, TLab lab, int zoom);

// Once a bench laid out from a snapshot is shown: the transfers in it sound again.
void ResumeAfterOpen(TBench& bench);

// Makes the snapshot's items on an empty bench of the lab: the problem in the program's language, or empty
// when the bench now holds the snapshot. On a problem the bench holds a part of it and is to be thrown away.
QString LayOut(const TBenchSnapshot& snapshot, const TLabSetup& setup, TBench& bench);
