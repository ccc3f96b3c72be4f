// Printing events as the source of a regression case.
#include "UseEvent.h"

namespace {

// Each name must match its enumerator's spelling, as ToCode puts it after "TUse::" in source meant
// to compile.
const char* NameOf(TUse use) {
    switch (use) {
    case TUse::Menu:
        return "Menu";
    case TUse::Move:
        return "Move";
    case TUse::Drag:
        return "Drag";
    case TUse::DragToBin:
        return "DragToBin";
    case TUse::CancelDrag:
        return "CancelDrag";
    case TUse::Click:
        return "Click";
    case TUse::DoubleClick:
        return "DoubleClick";
    case TUse::RightClick:
        return "RightClick";
    case TUse::Clear:
        return "Clear";
    case TUse::Tick:
        return "Tick";
    case TUse::Scroll:
        return "Scroll";
    case TUse::Keys:
        return "Keys";
    case TUse::Touch:
        return "Touch";
    case TUse::SaveOpen:
        return "SaveOpen";
    }
    // Reached only by a value outside the enumerators; the printed "TUse::?" then does not
    // compile.
    return "?";
}

} // namespace

std::string ToCode(const TUseEvent& event) {
    // The std::string comes first because two character pointers cannot be added. A default event
    // gives "{TUse::Tick, 0, 0, 0}", in the order of the struct's fields.
    return std::string("{TUse::") + NameOf(event.Use) + ", " + std::to_string(event.A) + ", " +
           std::to_string(event.B) + ", " + std::to_string(event.C) + "}";
}

// The last line keeps its comma too, which a braced list allows; no events give an empty string.
std::string ToCode(const std::vector<TUseEvent>& events) {
    std::string code;
    for (const TUseEvent& event : events)
        code += "    " + ToCode(event) + ",\n";
    return code;
}
