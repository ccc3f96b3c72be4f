// The weights of the events and the draws behind them.
#include "UseGenerator.h"

#include "LabDriver.h"

#include "platform/Bench.h"

// splitmix64: the same events from the same seed with every standard library.
std::uint64_t TUseGenerator::Draw() {
    std::uint64_t z = (FState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int TUseGenerator::Below(int n) {
    return n > 0 ? static_cast<int>(Draw() % static_cast<std::uint64_t>(n)) : 0;
}

TUseEvent TUseGenerator::Next(const TLabDriver& driver) {
    const std::vector<int> live = driver.LiveItems();
    const int items = static_cast<int>(live.size());
    const auto anyItem = [&] { return live[static_cast<std::size_t>(Below(items))]; };
    const std::vector<int> menu = driver.MenuChoices();
    // New items come often on a thin bench and seldom on a crowded one; a crowded one is thrown away more.
    const int menuWeight = menu.empty() ? 0 : items < 4 ? 200 : items < 14 ? 60 : 5;
    const int binWeight = items < 10 ? 30 : 90;
    struct TWeight {
        TUse Use;
        int Weight;
    };
    const TWeight weights[] = {
        {TUse::Tick, 400},
        {TUse::Drag, 220},
        {TUse::Move, 110},
        {TUse::Menu, menuWeight},
        {TUse::DragToBin, binWeight},
        {TUse::CancelDrag, 30},
        {TUse::Click, 60},
        {TUse::DoubleClick, 20},
        {TUse::RightClick, 10},
        {TUse::Clear, 3},
        {TUse::Scroll, 10},
    };
    int sum = 0;
    for (const TWeight& w : weights)
        sum += w.Weight;
    int pick = Below(sum);
    TUse use = TUse::Tick;
    for (const TWeight& w : weights) {
        if (pick < w.Weight) {
            use = w.Use;
            break;
        }
        pick -= w.Weight;
    }

    TUseEvent event;
    event.Use = use;
    switch (use) {
    case TUse::Menu:
        event.A = menu[static_cast<std::size_t>(Below(static_cast<int>(menu.size())))];
        event.B = driver.NextNumber();
        break;
    case TUse::Move:
        event.A = anyItem();
        event.B = Below(driver.Bench().ClientWidth() * 5 / 4);
        event.C = Below(driver.Bench().ClientHeight() * 5 / 4);
        break;
    case TUse::Drag:
    case TUse::CancelDrag:
        event.A = anyItem();
        event.B = anyItem();
        // Now and then the clock goes on while the pointer rests over the target.
        event.C = Below(10) == 0 ? 1 + Below(5) : 0;
        break;
    case TUse::DragToBin:
    case TUse::Click:
    case TUse::DoubleClick:
    case TUse::RightClick:
        event.A = anyItem();
        break;
    case TUse::Clear:
        event.A = driver.NextNumber();
        break;
    case TUse::Scroll:
        // Back to the top left as often as anywhere else, as a pupil goes back to where things stand.
        if (Below(2) == 0) {
            event.A = Below(driver.Bench().ExtentWidth());
            event.B = Below(driver.Bench().ExtentHeight());
        }
        break;
    case TUse::Tick:
        event.A = Below(3) == 0 ? 50 : 100;
        // Now and then a longer wait, so that transfers also run to their end.
        // A very long one now and then lets a bottle or a box run dry or a vessel fill.
        event.B = Below(8) == 0 ? 2 + Below(120) : Below(60) == 0 ? 200 + Below(500) : 1;
        break;
    }
    return event;
}
