// The running situations the items of both labs' menus make, found by trying every pair of menu
// entries: a source right-dragged onto a target (either first given some water where that is what makes
// the pair work), pouring, stirring, or dissolving on after the transfer was ended by a click. A lab window
// on recorded services and a manual clock sets each one up again, so that an item joins these tests by its
// menu entry alone.
#pragma once

#include "bench/ChildForm.h"
#include "bench/LabNaming.h"
#include "platform/Messages.h"
#include "platform/Sound.h"
#include "platform/Timers.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TBenchItem;

struct TLabSituation {
    enum class TPhase { Running, Afterwards };
    TLab Lab = TLab::Solutions;
    int Source = 0; // menu entries
    int Target = 0;
    bool FillSource = false;
    bool FillTarget = false;
    TPhase Phase = TPhase::Running;
    QString Name; // "Διαλύματα: CMWater onto CMGlass250ml, pouring"
};

// Found once per run, in menu order.
const std::vector<TLabSituation>& LabSituations();
// Every lab and every menu entry that builds an item, as "Διαλύματα: CMWater".
struct TLabEntry {
    TLab Lab;
    int Entry;
    QString Name;
};
std::vector<TLabEntry> LabEntries();

// A shown lab window with the manual clock, a sound recorder and a message recorder in force for as
// long as it lives (they go back to the defaults after the window), and the gestures the tests need.
class TLabDriver {
public:
    explicit TLabDriver(TLab lab);
    ~TLabDriver();
    TLabDriver(const TLabDriver&) = delete;
    TLabDriver& operator=(const TLabDriver&) = delete;

    TChildForm* Form() const { return FForm.get(); }
    // Closes and destroys the window, with everything on its bench.
    void CloseWindow();

    TBenchItem* Make(int entry, int left, int top);
    // Gives the vessel 10 ml of water from the lab's water bottle; false if it does not take water.
    bool Fill(TBenchItem* vessel);
    void RightDrag(TBenchItem* source, TBenchItem* target);
    void LeftClick(TBenchItem* item);
    void Ticks(int n);
    // Whether the source still pours, or still stands in its vessel.
    static bool Busy(const TBenchItem* source);
    // Sets the situation up: both items made and placed, filled as it says, beforeDrop run, the drop
    // made; for the afterwards phase, two ticks and a click on the target that sends the source back.
    // Returns whether the target took the source (for the afterwards phase: whether a timer still runs
    // once the source is back).
    bool SetUp(const TLabSituation& situation, const std::function<void()>& beforeDrop = {});
    TBenchItem* Source() const { return FSource; }
    TBenchItem* Target() const { return FTarget; }
    // Two ticks, then the click on the target that ends the transfer.
    void StopPouring();
    // Interrupts what still runs (a click on the target, as often as it takes) and lets dissolving end.
    void StopEverything();
    // No timer alive and no sound looping.
    bool NothingRuns() const;

    TManualClock clock;
    TSoundRecorder sound;
    TMessageRecorder messages;

private:
    struct TServices {
        TServices(TLabDriver& driver);
        ~TServices();
        TServices(const TServices&) = delete;
        TServices& operator=(const TServices&) = delete;
    };
    TServices FServices;
    std::unique_ptr<TChildForm> FForm;
    TBenchItem* FSource = nullptr;
    TBenchItem* FTarget = nullptr;
};
