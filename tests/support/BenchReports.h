// The whole bench as its items tell of themselves, one line an item, so that two benches (saved and
// opened, before and after an undo) compare as text.
#pragma once

#include <QString>

class TBench;

// Every item in stacking order: its kind, place, grams, volumes, mass, reading, its partners by their
// place in the list (-1 when not on the bench), its display and what it is doing.
QString BenchReports(const TBench& bench);
