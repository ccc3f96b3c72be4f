// The words a screen reader says of a bench item: its name, and what it holds or shows, made from the report
// the item gives of itself, in the program's language and with the desktop's decimal separator.
#pragma once

#include "platform/GraphicControl.h"

class TBenchItem;

// Named by its caption (by its hint where it has none, as the waste bin); described as "Ποτήρι 250 ml: 43 ml,
// νερό και αλάτι, 12,5 %w/v" or "Ηλεκτρονικός ζυγός: 126,30 g"; busy while it ignores the pointer.
TAccessibleFacts DescribeItem(const TBenchItem& item);
