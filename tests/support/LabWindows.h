// The lab windows as the tests open them, and the items their materials menu makes, picked by the entry's
// name.
#pragma once

#include "bench/LabNaming.h"

#include <QString>

#include <memory>

class TBench;
class TBenchItem;
class TChildForm;

namespace LabWindows {

// A window of the lab, made the current lab, not shown yet: for what must be set before it shows.
std::unique_ptr<TChildForm> Make(TLab lab);
std::unique_ptr<TChildForm> Make(bool solutions);
// The same, shown.
std::unique_ptr<TChildForm> Open(TLab lab);
std::unique_ptr<TChildForm> Open(bool solutions);
// Made the active window and what that queued delivered, as the keyboard and the pointer need it.
void Activate(TChildForm& form);

// The entry's place in the window's materials menu, -1 when it has none of that name.
int EntryIndex(const TChildForm& form, const QString& name);
// The item the entry of that name makes; nullptr when there is no such entry or it makes nothing.
TBenchItem* FromMenu(TChildForm& form, const QString& name);
// The same, put at (left, top).
TBenchItem* FromMenu(TChildForm& form, const QString& name, int left, int top);
// The waste bin among the bench's items; nullptr when it has none.
TBenchItem* WasteBin(const TBench& bench);

} // namespace LabWindows
