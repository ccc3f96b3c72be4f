// TLabDriver: one lab window on a manual clock with recorded sound and messages, played one event at a
// time; after every event, and after every tick within one, it checks the bench rules and keeps the
// account of matter that came from the menu and went into the bin.
#pragma once

#include "BenchChecks.h"
#include "NotebookChecks.h"
#include "UseEvent.h"

#include "bench/LabNaming.h"
#include "platform/Messages.h"
#include "platform/Sound.h"
#include "platform/Timers.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class TBench;
class TBenchItem;
class TChildForm;
class TCoverage;

class TLabDriver {
public:
    explicit TLabDriver(TLab lab);
    ~TLabDriver();
    TLabDriver(const TLabDriver&) = delete;
    TLabDriver& operator=(const TLabDriver&) = delete;

    // Plays the event; the first bench rule it broke, or empty.
    std::string Play(const TUseEvent& event);

    // Marks on the map what each step covered; none: nothing is marked.
    void Cover(TCoverage* coverage) { FCoverage = coverage; }
    // The reports of every item on the bench at the last check, and the number of the item on the bench.
    const std::vector<TReportedItem>& Reports() const { return FLastReports; }
    TBenchItem* ItemAt(int number) const;

    TBench& Bench() const;
    // The numbers of the items on the bench, the waste bin included, in increasing order. The event that
    // brings an item gives it its number (the first waste bin is 0), so that an event names the same item
    // whatever other events a shrunk list leaves out.
    std::vector<int> LiveItems() const;
    // A number no item has had yet.
    int NextNumber() const { return FNextNumber; }
    // The menu entries that create an item.
    std::vector<int> MenuChoices() const;
    int MenuSize() const;
    // Some source poured into a vessel at the last check.
    bool TransferRunning() const;
    // The bench as it stands, in one line: the clock, the view, and every control in stacking order with
    // its place and report, partners by their place in that order; the same run gives the same lines.
    std::string Snapshot() const;

private:
    struct TServices {
        TServices(TManualClock& clock, TSoundRecorder& sound, TMessageRecorder& messages);
        ~TServices();
        TServices(const TServices&) = delete;
        TServices& operator=(const TServices&) = delete;
    };

    std::string PlayEvent(const TUseEvent& event);
    void Look();
    bool InView(const TBenchItem* item) const;
    void ForgetVanished();
    TBenchItem* Bin() const;
    std::string Perform(const TUseEvent& event);
    void PressKeys(TBenchItem& item, int action, int count);
    void Touch(TBenchItem& item, int kind, int with);
    std::string ChooseMenuEntry(int index, int number);
    void Name(int number, TBenchItem* item);
    std::string AccountForVanished(const std::vector<TReportedItem>& before, const TBenchItem* source);
    std::string Check();
    std::string SaveAndOpen();
    std::string RunBoth(TBench& saved, TBench& opened, int ticks);

    TManualClock FClock;
    TSoundRecorder FSound;
    TMessageRecorder FMessages;
    TServices FServices;
    std::unique_ptr<TChildForm> FForm;
    TMatterLedger FLedger;
    TNotebookChecks FNotebook;
    std::vector<TReportedItem> FLastReports;
    // The bench as a finger's hold found it, after the clock ran while the finger waited.
    std::vector<TReportedItem> FReportsAtHold;
    std::map<int, TBenchItem*> FItems; // by number, those on the bench
    bool FNamedTwice = false;
    TCoverage* FCoverage = nullptr;
    int FNextNumber = 0;
    long long FPlayed = 0;
    std::string FHeard; // the sounds and messages of the last event, for the snapshot
};
