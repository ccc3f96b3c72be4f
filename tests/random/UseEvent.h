// TUseEvent: one thing a pupil does at a lab window, as the random use test plays, shrinks and prints it.
// Items are named by number: the menu event that brings one gives it its number, as the clear event does
// for the new waste bin. An event that names an item not on the bench does nothing, so any list of events
// can be played, also once some events have been left out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class TUse : std::uint8_t {
    Menu,        // A: the menu entry; B: the number of the new item
    Move,        // A: the item, moved with the left button so that its centre comes to (B, C) from the
                 // top left of the view, which may be a little beyond its right or bottom edge
    Drag,        // A onto B with the right button, resting over B for C ticks of 100 ms before the drop
    DragToBin,   // A onto the waste bin
    CancelDrag,  // A towards B, resting there for C ticks, Escape before the button is let go
    Click,       // left click on A
    DoubleClick, // on A
    RightClick,  // right press and release on A, without moving
    Clear,       // the clean button; A: the number of the new waste bin
    Tick,        // B ticks of the clock, A ms each
    Scroll,      // the bench's scroll bars to (A, B)
    Keys,        // the keyboard on A: B 0 an arrow (C: 0-3 left, right, up, down, 4-7 the same with Shift),
                 // 1 Space, 2 Shift+Space, 3 Return, C more targets, Return, 4 the same with Escape,
                 // 5 Delete
    Touch,       // a finger on A: B 0 a tap, 1 a double tap, 2 held still and then dragged onto C, 3 moved
                 // at once by C (its bits: right or left, down or up) and lifted
    SaveOpen,    // the bench saved and opened into a fresh window, both run on for a while and compared;
                 // play goes on in the opened one
};

struct TUseEvent {
    TUse Use = TUse::Tick;
    int A = 0;
    int B = 0;
    int C = 0;
};

// As C++ source, "{TUse::Drag, 3, 1, 0}", one event a line, to paste into a regression case.
std::string ToCode(const TUseEvent& event);
std::string ToCode(const std::vector<TUseEvent>& events);
