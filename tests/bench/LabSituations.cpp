// Finding the running situations of both labs' menus, and the lab window that sets each one up again.
#include "LabSituations.h"

#include "bench/BenchItem.h"
#include "dissolving/MiscibilityForm.h"
#include "platform/Bench.h"
#include "solutions/SolutionForm.h"
#include "tests/support/BenchFixture.h"
#include "tests/support/LabWindows.h"

#include <QtTest>

namespace {

// Drops menu items on one another in a shown lab window and keeps the pairings after which a timer
// is still alive on the manual clock. FindSituations starts a new TLabDriver for each attempt, so
// nothing carries over between them; SetUp makes, fills and drops the two items, and StopPouring
// then tells whether something runs on after the transfer. The driver acts through mouse events
// sent to the bench and moves time by Ticks. SetUp must come before StopPouring, which works on
// the source and target that SetUp stored.
constexpr TPoint TargetPlace{20, 130};
constexpr TPoint SourcePlace{250, 20};
constexpr TPoint FillerPlace{420, 20};
constexpr int FillTicks = 20;     // 10 ml from a bottle
constexpr int LongestTicks = 600; // every transfer of a bottle, box or vessel is over by then

QString LabName(TLab lab) {
    return lab == TLab::Solutions ? QStringLiteral("Διαλύματα") : QStringLiteral("Διαλυτότητα ουσιών");
}

TLabSetup SetupOf(TLab lab) {
    return lab == TLab::Solutions ? SolutionLabSetup() : MiscibilityLabSetup();
}

// Integer division rounds down: an item at left 20 with width 75 has its centre at x = 20 + 37 =
// 57.
TPoint Centre(const TBenchItem* item) {
    return TPoint{item->Left() + item->Width() / 2, item->Top() + item->Height() / 2};
}

QString PhaseName(const TBenchItem* source, TLabSituation::TPhase phase) {
    if (phase == TLabSituation::TPhase::Afterwards) return QStringLiteral("dissolving");
    return source->Kind() == TItemKind::Rod ? QStringLiteral("stirring") : QStringLiteral("pouring");
}

std::vector<TLabSituation> FindSituations() {
    std::vector<TLabSituation> found;
    for (const TLabEntry& source : LabEntries()) {
        for (const TLabEntry& target : LabEntries()) {
            if (source.Lab != target.Lab) continue;
            bool running = false;
            bool afterwards = false;
            // A target with water in it first, so that what pours in can dissolve; an empty one next.
            for (const int fill : {1, 0, 3, 2}) {
                // Each phase is recorded once per pair, with the first filling that gives it;
                // further fillings are tried while one phase is missing.
                if (running && afterwards) break;
                TLabSituation s;
                s.Lab = source.Lab;
                s.Source = source.Entry;
                s.Target = target.Entry;
                // Bit 0 of fill waters the target and bit 1 the source, so 1, 0, 3, 2 means target
                // alone, neither, both, source alone.
                s.FillTarget = (fill & 1) != 0;
                s.FillSource = (fill & 2) != 0;
                TLabDriver driver(s.Lab);
                if (!driver.SetUp(s) || driver.clock.RunningTimers() == 0) continue;
                const QString pair =
                    source.Name + QStringLiteral(" onto ") + SetupOf(s.Lab).Menu[s.Target].Name;
                if (!running) {
                    running = true;
                    s.Name = pair + QStringLiteral(", ") + PhaseName(driver.Source(), s.Phase);
                    found.push_back(s);
                }
                // The same attempt goes on into the second phase. SetUp also calls StopPouring for
                // that phase, so replaying the situation repeats these steps.
                driver.StopPouring();
                if (!afterwards && !TLabDriver::Busy(driver.Source()) && driver.clock.RunningTimers() > 0) {
                    afterwards = true;
                    s.Phase = TLabSituation::TPhase::Afterwards;
                    s.Name = pair + QStringLiteral(", ") + PhaseName(driver.Source(), s.Phase);
                    found.push_back(s);
                }
            }
        }
    }
    return found;
}

} // namespace

std::vector<TLabEntry> LabEntries() {
    std::vector<TLabEntry> entries;
    for (TLab lab : {TLab::Solutions, TLab::Dissolving}) {
        const TLabSetup setup = SetupOf(lab);
        // The index counts entries without Create too, because ChooseMenuEntry takes a position in
        // the whole menu.
        for (std::size_t i = 0; i < setup.Menu.size(); ++i)
            if (setup.Menu[i].Create)
                entries.push_back(
                    {lab, static_cast<int>(i), LabName(lab) + QStringLiteral(": ") + setup.Menu[i].Name});
    }
    return entries;
}

const std::vector<TLabSituation>& LabSituations() {
    static const std::vector<TLabSituation> situations = FindSituations();
    return situations;
}

// Member order matters: the clock and recorders are built before FServices, and FForm after it, so
// the window opens on the test services and is destroyed before they are replaced.
TLabDriver::TServices::TServices(TLabDriver& driver) {
    UseTestServices(driver.clock, driver.sound, driver.messages);
}

TLabDriver::TServices::~TServices() {
    UseDefaultServices();
    SetCurrentLab(TLab::Solutions);
}

TLabDriver::TLabDriver(TLab lab) : FServices(*this), FForm(LabWindows::Open(lab)) {}

TLabDriver::~TLabDriver() = default;

// The item pointers are cleared because the items go with the window. Ticks still works
// afterwards, as it checks FForm first.
void TLabDriver::CloseWindow() {
    FSource = nullptr;
    FTarget = nullptr;
    FForm->close();
    FForm.reset();
}

TBenchItem* TLabDriver::Make(int entry, int left, int top) {
    TBenchItem* item = FForm->ChooseMenuEntry(entry);
    if (item) item->SetBounds(left, top, item->Width(), item->Height());
    return item;
}

// The bottle is found by building entries in turn and deleting those of another kind, so no menu
// position is assumed.
bool TLabDriver::Fill(TBenchItem* vessel) {
    const auto& menu = FForm->Setup().Menu;
    TBenchItem* bottle = nullptr;
    for (int i = 0; i < static_cast<int>(menu.size()) && !bottle; ++i) {
        if (!menu[static_cast<std::size_t>(i)].Create) continue;
        TBenchItem* item = Make(i, FillerPlace.x, FillerPlace.y);
        if (item->Kind() == TItemKind::WaterBottle)
            bottle = item;
        else
            delete item;
    }
    if (!bottle) return false;
    RightDrag(bottle, vessel);
    const bool took = Busy(bottle);
    if (took) {
        Ticks(FillTicks);
        // The bottle may have finished by itself within the ticks, so the click that ends pouring
        // is sent only while it is busy.
        if (Busy(bottle)) LeftClick(vessel);
    }
    delete bottle;
    return took;
}

void TLabDriver::RightDrag(TBenchItem* source, TBenchItem* target) {
    TBench& bench = *FForm->Bench();
    const TPoint from = Centre(source);
    const TPoint to = Centre(target);
    bench.MousePress(TMouseButton::mbRight, from);
    // A first step of DragThreshold turns the press into a drag before the pointer jumps to the
    // target.
    bench.MouseMove(TPoint{from.x + DragThreshold, from.y});
    bench.MouseMove(to);
    bench.MouseRelease(TMouseButton::mbRight, to);
    bench.FlushDestroyed();
}

void TLabDriver::LeftClick(TBenchItem* item) {
    TBench& bench = *FForm->Bench();
    const TPoint at = Centre(item);
    bench.MousePress(TMouseButton::mbLeft, at);
    bench.MouseRelease(TMouseButton::mbLeft, at);
    bench.FlushDestroyed();
}

void TLabDriver::Ticks(int n) {
    for (int i = 0; i < n; ++i) {
        clock.Advance(100);
        if (FForm && FForm->Bench()) FForm->Bench()->FlushDestroyed();
    }
}

bool TLabDriver::Busy(const TBenchItem* source) {
    return source->TakesPartInTransfer() || source->StandsInVessel();
}

bool TLabDriver::SetUp(const TLabSituation& s, const std::function<void()>& beforeDrop) {
    FTarget = Make(s.Target, TargetPlace.x, TargetPlace.y);
    // Failing here leaves FSource null in a new driver, so callers must check the result before
    // using Source().
    if (s.FillTarget && !Fill(FTarget)) return false;
    FSource = Make(s.Source, SourcePlace.x, SourcePlace.y);
    if (s.FillSource && !Fill(FSource)) return false;
    if (beforeDrop) beforeDrop();
    RightDrag(FSource, FTarget);
    if (s.Phase == TLabSituation::TPhase::Running) return Busy(FSource);
    StopPouring();
    return !Busy(FSource) && clock.RunningTimers() > 0;
}

void TLabDriver::StopPouring() {
    Ticks(2);
    if (Busy(FSource)) LeftClick(FTarget);
}

void TLabDriver::StopEverything() {
    for (int round = 0; round < 4 && FSource && FTarget; ++round) {
        if (Busy(FSource)) LeftClick(FTarget);
        // The limit of 600 * 5 = 3000 ticks per round keeps a timer that never ends from hanging
        // the test.
        for (int i = 0; i < LongestTicks * 5 && clock.RunningTimers() > 0; ++i)
            Ticks(1);
    }
}

bool TLabDriver::NothingRuns() const {
    return clock.RunningTimers() == 0 && sound.Playing.isEmpty();
}
