// Playing events on a lab window: each gesture on the item it names, the account of matter, the checks.
#include "LabDriver.h"

#include "Coverage.h"

#include "tests/support/Gestures.h"

#include "bench/BenchItem.h"
#include "bench/ChildForm.h"
#include "dissolving/MiscibilityForm.h"
#include "platform/Bench.h"
#include "platform/BenchView.h"
#include "platform/HoldGesture.h"
#include "solutions/SolutionForm.h"

#include <QtGlobal>

#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>

TLabDriver::TServices::TServices(TManualClock& clock, TSoundRecorder& sound, TMessageRecorder& messages) {
    SetTimerService(&clock);
    SetSoundService(&sound);
    SetMessageService(&messages);
}

TLabDriver::TServices::~TServices() {
    SetTimerService(nullptr);
    SetSoundService(nullptr);
    SetMessageService(nullptr);
}

TLabDriver::TLabDriver(TLab lab) : FServices(FClock, FSound, FMessages) {
    SetCurrentLab(lab);
    if (lab == TLab::Solutions)
        FForm = std::make_unique<TSolutionForm>();
    else
        FForm = std::make_unique<TMiscibilityForm>();
    FForm->show();
    Name(0, Bin());
    FLastReports = ReportAll(Bench());
}

// The window, and with it every item, timer and sound, goes before the services are put back.
TLabDriver::~TLabDriver() {
    FForm.reset();
}

TBench& TLabDriver::Bench() const {
    return *FForm->Bench();
}

std::vector<int> TLabDriver::LiveItems() const {
    std::vector<int> live;
    live.reserve(FItems.size());
    for (const auto& [number, item] : FItems)
        live.push_back(number);
    return live;
}

// A number already given names the item that came last under it. An item has one number: a second one
// would be an item that left the bench still named while a new one took its address.
void TLabDriver::Name(int number, TBenchItem* item) {
    for (const auto& [other, named] : FItems)
        if (named == item && other != number) FNamedTwice = true;
    FItems[number] = item;
    FNextNumber = std::max(FNextNumber, number + 1);
}

int TLabDriver::MenuSize() const {
    return static_cast<int>(FForm->Setup().Menu.size());
}

std::vector<int> TLabDriver::MenuChoices() const {
    std::vector<int> choices;
    const auto& menu = FForm->Setup().Menu;
    for (std::size_t i = 0; i < menu.size(); ++i)
        if (menu[i].Create) choices.push_back(static_cast<int>(i));
    return choices;
}

bool TLabDriver::TransferRunning() const {
    return std::any_of(FLastReports.begin(), FLastReports.end(),
                       [](const TReportedItem& r) { return r.Report.Pouring; });
}

namespace {

// Exact to the last bit, so that two runs agree only where every figure does.
void Put(std::string& out, long double value) {
    char text[48];
    std::snprintf(text, sizeof text, " %La", value);
    out += text;
}

} // namespace

std::string TLabDriver::Snapshot() const {
    const TBench& bench = Bench();
    const auto& controls = bench.Controls();
    std::string out = "t" + std::to_string(FClock.Now()) + " timers " +
                      std::to_string(FClock.RunningTimers()) + (FSound.Playing.isEmpty() ? "" : " sound") +
                      " view " + std::to_string(bench.VisibleOrigin().x) + "," +
                      std::to_string(bench.VisibleOrigin().y) + " " + std::to_string(bench.ClientWidth()) +
                      "x" + std::to_string(bench.ClientHeight()) + FHeard;
    for (const TGraphicControl* control : controls) {
        out += " |";
        out += std::to_string(control->Left()) + "," + std::to_string(control->Top()) + " " +
               std::to_string(control->Width()) + "x" + std::to_string(control->Height());
        const auto* item = dynamic_cast<const TBenchItem*>(control);
        if (!item) continue;
        out += " k" + std::to_string(static_cast<int>(item->Kind()));
        TItemReport r;
        if (!item->Inspect(r)) continue;
        for (std::size_t code = 1; code < r.Grams.size(); ++code)
            if (r.Grams[code] != 0) {
                out += " g" + std::to_string(code);
                Put(out, r.Grams[code]);
            }
        if (r.HasVolumes)
            for (long double v : {r.Capacity, r.Total, r.Liquid, r.Undissolved, r.Solid, r.Ethanol})
                Put(out, v);
        if (r.HasMass) {
            out += " m";
            Put(out, r.Mass);
        }
        for (const TBenchItem* partner : r.Partners)
            out += " p" +
                   std::to_string(std::find(controls.begin(), controls.end(), partner) - controls.begin());
        out += std::string(" ") + (r.Busy ? "B" : "") + (r.Pouring ? "P" : "") + (r.Dissolving ? "D" : "") +
               (r.Stirring ? "S" : "") + (r.HasTimer ? "T" : "");
    }
    return out;
}

TBenchItem* TLabDriver::ItemAt(int number) const {
    const auto found = FItems.find(number);
    return found == FItems.end() ? nullptr : found->second;
}

// Forgets what left the bench before anything new can take its address.
void TLabDriver::ForgetVanished() {
    const auto& controls = Bench().Controls();
    for (auto at = FItems.begin(); at != FItems.end();)
        at = std::find(controls.begin(), controls.end(), at->second) == controls.end() ? FItems.erase(at)
                                                                                       : std::next(at);
}

TBenchItem* TLabDriver::Bin() const {
    for (TGraphicControl* control : Bench().Controls())
        if (auto* item = dynamic_cast<TBenchItem*>(control); item && item->Kind() == TItemKind::WastesBox)
            return item;
    return nullptr;
}

// Nothing could be checked of an item that does not report itself: its entry must give it a report first.
std::string TLabDriver::ChooseMenuEntry(int index, int number) {
    const int entry = ((index % MenuSize()) + MenuSize()) % MenuSize();
    TBenchItem* item = FForm->ChooseMenuEntry(entry);
    if (!item) return {};
    TItemReport report;
    if (!item->Inspect(report))
        return "item does not report itself: " +
               FForm->Setup().Menu[static_cast<std::size_t>(entry)].Name.toStdString();
    Name(number, item);
    for (std::size_t code = 0; code < report.Grams.size(); ++code)
        FLedger.Issued[code] += report.Grams[code];
    return {};
}

// Whether the pupil can reach the item's centre: it lies in the visible part of the bench.
bool TLabDriver::InView(const TBenchItem* item) const {
    const TPoint origin = Bench().VisibleOrigin();
    const TPoint centre = Gestures::Centre(item);
    return centre.x >= origin.x && centre.x < origin.x + Bench().ClientWidth() && centre.y >= origin.y &&
           centre.y < origin.y + Bench().ClientHeight();
}

// What the window queues meanwhile (its scroll bars and layout, repaints, items freed later) is delivered
// as the event loop would deliver it after the event; all of it, so that nothing piles up.
namespace {

void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// An event on an item that is not on the bench (left out of a shrunk list, or thrown away), or whose
// centre is scrolled out of view, does nothing.
std::string TLabDriver::Perform(const TUseEvent& e) {
    TBench& bench = Bench();
    TBenchItem* a = e.Use == TUse::Menu || e.Use == TUse::Clear ? nullptr : ItemAt(e.A);
    TBenchItem* b = ItemAt(e.B);
    if (a && !InView(a)) a = nullptr;
    switch (e.Use) {
    case TUse::Menu:
        return ChooseMenuEntry(e.A, e.B);
    case TUse::Move:
        if (a) {
            const TPoint origin = bench.VisibleOrigin();
            const TPoint centre = Gestures::Centre(a);
            const int x = origin.x + std::abs(e.B) % std::max(1, bench.ClientWidth() * 5 / 4);
            const int y = origin.y + std::abs(e.C) % std::max(1, bench.ClientHeight() * 5 / 4);
            Gestures::LeftDrag(bench, a, x - centre.x, y - centre.y);
        }
        break;
    case TUse::Drag:
    case TUse::CancelDrag:
        if (a && b)
            Gestures::RightDragToPoint(bench, a, Gestures::Centre(b), e.Use == TUse::CancelDrag, [&] {
                for (int i = 0; i < e.C; ++i)
                    FClock.Advance(100);
            });
        break;
    case TUse::DragToBin:
        if (TBenchItem* bin = Bin(); a && bin)
            Gestures::RightDragToPoint(bench, a, Gestures::Centre(bin), false);
        break;
    case TUse::Click:
        if (a) Gestures::LeftClick(bench, a);
        break;
    case TUse::DoubleClick:
        if (a) Gestures::DoubleClick(bench, a);
        break;
    case TUse::RightClick:
        if (a) Gestures::RightClick(bench, a);
        break;
    case TUse::Clear:
        // A new bench, with every item new: the new bin may well take the address of an old item, so
        // none is looked for by address.
        FForm->CleanBench();
        FLedger.Reset();
        FItems.clear();
        Name(e.A, Bin());
        break;
    case TUse::Scroll:
        FForm->BenchView()->horizontalScrollBar()->setValue(e.A);
        FForm->BenchView()->verticalScrollBar()->setValue(e.B);
        break;
    case TUse::Keys:
        // The keyboard reaches an item out of view too: it scrolls to it.
        if (TBenchItem* item = ItemAt(e.A)) PressKeys(*item, e.B, e.C);
        break;
    case TUse::Touch:
        if (a) Touch(*a, e.B, e.C);
        break;
    case TUse::Tick:
        break;
    }
    return {};
}

namespace {

// A finger's gestures as the bench view hands them to the bench.
class TBenchSink : public TGestureSink {
public:
    explicit TBenchSink(TBench& bench) : FBench(bench) {}
    void GesturePress(TMouseButton button, TPoint p, bool doubleClick) override {
        FBench.MousePress(button, p, doubleClick);
    }
    void GestureMove(TPoint p) override { FBench.MouseMove(p); }
    void GestureRelease(TMouseButton button, TPoint p) override { FBench.MouseRelease(button, p); }
    void GestureLost() override { FBench.CaptureLost(); }

private:
    TBench& FBench;
};

} // namespace

// The finger comes down at the item's centre; a hold waits on the lab's clock, so what pours meanwhile
// goes on.
void TLabDriver::Touch(TBenchItem& item, int kind, int with) {
    TBench& bench = Bench();
    TBenchSink sink(bench);
    THoldGesture finger(sink, THoldGesture::TSettings{});
    const TPoint at = Gestures::Centre(&item);
    const auto now = [this] { return static_cast<std::uint64_t>(FClock.Now()); };
    switch (kind) {
    case 0:
    case 1:
        for (int tap = 0; tap <= kind; ++tap) {
            finger.Down(at, now());
            bench.FlushDestroyed();
            finger.Up(at);
            bench.FlushDestroyed();
        }
        break;
    case 2:
        finger.Down(at, now());
        FClock.Advance(800);
        Bench().FlushDestroyed();
        Settle();
        FReportsAtHold = ReportAll(bench);
        if (TBenchItem* target = ItemAt(with); target && InView(target)) {
            const TPoint to = Gestures::Centre(target);
            finger.Move({(at.x + to.x) / 2, (at.y + to.y) / 2});
            finger.Move(to);
            finger.Up(to);
        } else {
            finger.Up(at);
        }
        break;
    default: {
        const TPoint to{at.x + (with & 1 ? 30 : -30), at.y + (with & 2 ? 20 : -20)};
        finger.Down(at, now());
        finger.Move(to);
        finger.Up(to);
        break;
    }
    }
    bench.FlushDestroyed();
}

// The keys as the bench view hands them to the bench, on the item given the keyboard's focus.
void TLabDriver::PressKeys(TBenchItem& item, int action, int count) {
    TBench& bench = Bench();
    bench.SetKeyFocus(&item);
    switch (action) {
    case 0: {
        const int step = count >= 4 ? 10 : 1;
        const int direction = count % 4;
        bench.KeyMove(direction == 0   ? -step
                      : direction == 1 ? step
                                       : 0,
                      direction == 2   ? -step
                      : direction == 3 ? step
                                       : 0);
        break;
    }
    case 1:
    case 2:
        bench.KeyClick(action == 2);
        break;
    case 3:
    case 4:
        bench.KeyTakeUp();
        for (int i = 0; i < count; ++i)
            bench.OfferNextTarget(true);
        if (action == 3)
            bench.KeyDrop();
        else
            bench.CancelKey();
        break;
    default:
        bench.KeyDiscard();
        break;
    }
    bench.FlushDestroyed();
}

// Only a thrown item may leave the bench, with what stands in it; what they held went into the bin.
std::string TLabDriver::AccountForVanished(const std::vector<TReportedItem>& before,
                                           const TBenchItem* source) {
    const auto& controls = Bench().Controls();
    const auto onBench = [&controls](const TBenchItem* item) {
        return std::find(controls.begin(), controls.end(), item) != controls.end();
    };
    const bool sourceThrown = source && !onBench(source);
    for (const TReportedItem& gone : before) {
        if (onBench(gone.Item)) continue;
        const auto& named = gone.Report.Partners;
        if (!sourceThrown ||
            (gone.Item != source && std::find(named.begin(), named.end(), source) == named.end()))
            return "item vanished: an item of kind " + std::to_string(static_cast<int>(gone.Kind)) +
                   " left the bench without being thrown away";
        for (std::size_t code = 0; code < gone.Report.Grams.size(); ++code)
            FLedger.Binned[code] += gone.Report.Grams[code];
    }
    return {};
}

std::string TLabDriver::Check() {
    TServicesSeen seen;
    seen.RunningTimers = FClock.RunningTimers();
    seen.SoundPlaying = !FSound.Playing.isEmpty();
    for (const QString& text : FMessages.Shown)
        seen.Messages.push_back(text.toStdString());
    for (const QString& text : FMessages.Shown)
        FHeard += " message " + text.toStdString();
    for (const QString& text : FSound.Log)
        FHeard += " sound " + text.toStdString();
    FMessages.Shown.clear();
    FSound.Log.clear();
    FLastReports = ReportAll(Bench());
    return CheckBench(Bench(), FLastReports, FLedger, seen);
}

// The reports of the last check stand for the bench before the next event: nothing happens in between.
std::string TLabDriver::Play(const TUseEvent& e) {
    FHeard.clear();
    if (e.Use == TUse::Tick) {
        const int ms = e.A == 50 ? 50 : 100;
        for (int i = 0; i < std::max(1, e.B); ++i) {
            // At rest no timer runs, so the rest of the wait passes in one step with nothing to fire.
            const int step = FClock.RunningTimers() == 0 ? ms * (std::max(1, e.B) - i) : ms;
            const std::vector<TReportedItem> before = std::move(FLastReports);
            FClock.Advance(step);
            Bench().FlushDestroyed();
            Settle();
            std::string broken = AccountForVanished(before, nullptr);
            ForgetVanished();
            if (broken.empty()) broken = Check();
            if (!broken.empty()) return broken;
            if (FCoverage) FCoverage->Observe({e, true, before, FLastReports});
            if (step != ms) break;
        }
        return {};
    }
    std::vector<TReportedItem> before = std::move(FLastReports);
    // What a press takes is the topmost item at the named item's centre; a drop goes to the topmost one
    // under the pointer.
    const auto topmost = [this](const TBenchItem* item) {
        return item && InView(item)
                   ? dynamic_cast<const TBenchItem*>(Bench().ControlAt(Gestures::Centre(item)))
                   : nullptr;
    };
    // A finger held and dragged presses what lies topmost under it, as the mouse does.
    const bool drag = e.Use == TUse::Drag || e.Use == TUse::DragToBin || e.Use == TUse::CancelDrag ||
                      (e.Use == TUse::Touch && e.B == 2);
    const bool press = drag || e.Use == TUse::Click || e.Use == TUse::DoubleClick ||
                       e.Use == TUse::RightClick || e.Use == TUse::Touch;
    // The keys act on the item itself, which may go into the bin by Return or Delete.
    const bool thrownByKeys = e.Use == TUse::Keys && (e.B == 3 || e.B == 5);
    const TBenchItem* source = thrownByKeys ? ItemAt(e.A) : press ? topmost(ItemAt(e.A)) : nullptr;
    const TBenchItem* target = e.Use == TUse::Drag ? topmost(ItemAt(e.B)) : nullptr;
    const std::string refused = Perform(e);
    if (!refused.empty()) return refused;
    // A finger held still let the clock run before it took its item: what was thrown away is what it held
    // then.
    if (!FReportsAtHold.empty()) before = std::move(FReportsAtHold);
    FReportsAtHold.clear();
    if (FNamedTwice) return "driver: an item named by two numbers";
    Settle();
    if (e.Use != TUse::Clear) {
        const std::string broken = AccountForVanished(before, drag || thrownByKeys ? source : nullptr);
        ForgetVanished();
        if (!broken.empty()) return broken;
    }
    std::string broken = Check();
    if (broken.empty() && FCoverage)
        FCoverage->Observe({e, false, before, FLastReports, source, target == source ? nullptr : target});
    return broken;
}
