// Playing events on a lab window: each gesture on the item it names, the account of matter, the checks.
#include "LabDriver.h"

#include "Coverage.h"

#include "tests/support/Gestures.h"

#include "bench/BenchFile.h"
#include "bench/BenchItem.h"
#include "bench/BenchSnapshot.h"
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

namespace {

std::unique_ptr<TChildForm> NewForm(TLab lab) {
    SetCurrentLab(lab);
    std::unique_ptr<TChildForm> form;
    if (lab == TLab::Solutions)
        form = std::make_unique<TSolutionForm>();
    else
        form = std::make_unique<TMiscibilityForm>();
    form->show();
    return form;
}

} // namespace

TLabDriver::TLabDriver(TLab lab) : FServices(FClock, FSound, FMessages), FForm(NewForm(lab)) {
    FNotebook.Watch(*FForm);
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
    case TUse::SaveOpen:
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
    FNotebook.Watch(*FForm);
    if (!FNotebook.Problem().empty()) return FNotebook.Problem();
    return CheckBench(Bench(), FLastReports, FLedger, seen);
}

namespace {

std::string Text(long double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.21Lg", value);
    return text;
}
std::string Text(bool value) {
    return value ? "yes" : "no";
}
std::string Text(int value) {
    return std::to_string(value);
}
std::string Text(const QString& value) {
    return "\"" + value.toStdString() + "\"";
}

std::vector<const TBenchItem*> ItemsOf(const TBench& bench) {
    std::vector<const TBenchItem*> items;
    for (const TGraphicControl* control : bench.Controls())
        if (const auto* item = dynamic_cast<const TBenchItem*>(control)) items.push_back(item);
    return items;
}

// The first field in which the opened bench differs from the saved one, as "file: " and the item by its
// place in stacking order, its kind and the field; empty when every item agrees to the last bit.
std::string Difference(const TBench& saved, const TBench& opened, bool ran) {
    const char* when = ran ? "after 20 steps of both" : "at the opening";
    const std::string rule = std::string("file: ") + when + ", ";
    const std::vector<TReportedItem> a = ReportAll(saved);
    const std::vector<TReportedItem> b = ReportAll(opened);
    if (ItemsOf(saved).size() != ItemsOf(opened).size() || a.size() != b.size())
        return rule + "the opened bench has " + std::to_string(ItemsOf(opened).size()) + " items (" +
               std::to_string(b.size()) + " reporting), the saved one " +
               std::to_string(ItemsOf(saved).size()) + " (" + std::to_string(a.size()) + ")";
    const auto place = [](const std::vector<TReportedItem>& reports, const TBenchItem* item) {
        for (std::size_t i = 0; i < reports.size(); ++i)
            if (reports[i].Item == item) return static_cast<int>(i);
        return -1;
    };
    std::string found;
    for (std::size_t i = 0; i < a.size() && found.empty(); ++i) {
        const TReportedItem& x = a[i];
        const TReportedItem& y = b[i];
        const auto field = [&](const std::string& name, const auto& saidSaved, const auto& saidOpened) {
            if (found.empty() && !(saidSaved == saidOpened))
                found = rule + "item " + std::to_string(i) + " (" + KindName(x.Kind).toStdString() + ") " +
                        name + ": saved " + Text(saidSaved) + ", opened " + Text(saidOpened);
        };
        field("kind", KindName(x.Kind), KindName(y.Kind));
        // A vessel that places its rod again starts the rod's swing anew; after a run the two vessels
        // may have done so half a step apart (the timer's place within its step is not kept), a stirring
        // rod standing one step of its swing off.
        if (!ran || x.Kind != TItemKind::Rod || !x.Report.Stirring) {
            field("left", x.Item->Left(), y.Item->Left());
            field("top", x.Item->Top(), y.Item->Top());
        }
        field("width", x.Item->Width(), y.Item->Width());
        field("height", x.Item->Height(), y.Item->Height());
        field("rest left", x.Item->RestLeft, y.Item->RestLeft);
        field("rest top", x.Item->RestTop, y.Item->RestTop);
        const TItemReport& r = x.Report;
        const TItemReport& q = y.Report;
        for (std::size_t code = 0; code < r.Grams.size(); ++code)
            field("grams of substance " + std::to_string(code), r.Grams[code], q.Grams[code]);
        field("has volumes", r.HasVolumes, q.HasVolumes);
        field("capacity", r.Capacity, q.Capacity);
        field("total", r.Total, q.Total);
        field("liquid", r.Liquid, q.Liquid);
        field("undissolved", r.Undissolved, q.Undissolved);
        field("solid", r.Solid, q.Solid);
        field("ethanol", r.Ethanol, q.Ethanol);
        field("has mass", r.HasMass, q.HasMass);
        field("mass", r.Mass, q.Mass);
        field("glass mass", r.GlassMass, q.GlassMass);
        field("has display", r.HasDisplay, q.HasDisplay);
        field("display", r.Display, q.Display);
        field("has reading", r.HasReading, q.HasReading);
        field("reading", r.Reading, q.Reading);
        field("partners", static_cast<int>(r.Partners.size()), static_cast<int>(q.Partners.size()));
        for (std::size_t p = 0; p < std::min(r.Partners.size(), q.Partners.size()); ++p)
            field("partner " + std::to_string(p), place(a, r.Partners[p]), place(b, q.Partners[p]));
        field("busy", r.Busy, q.Busy);
        field("pouring", r.Pouring, q.Pouring);
        field("dissolving", r.Dissolving, q.Dissolving);
        field("stirring", r.Stirring, q.Stirring);
        field("timer", r.HasTimer, q.HasTimer);
    }
    if (found.empty() && (saved.VisibleOrigin().x != opened.VisibleOrigin().x ||
                          saved.VisibleOrigin().y != opened.VisibleOrigin().y))
        found = rule + "the view's origin: saved " + std::to_string(saved.VisibleOrigin().x) + "," +
                std::to_string(saved.VisibleOrigin().y) + ", opened " +
                std::to_string(opened.VisibleOrigin().x) + "," + std::to_string(opened.VisibleOrigin().y);
    return found;
}

} // namespace

// The clock is one for both windows: each tick moves both, and the opened bench, which play goes on with,
// keeps its account of matter as a tick event would. Its timers are not checked on the way: the clock
// counts those of both.
std::string TLabDriver::RunBoth(TBench& saved, TBench& opened, int ticks) {
    for (int i = 0; i < ticks; ++i) {
        const std::vector<TReportedItem> before = ReportAll(opened);
        FClock.Advance(100);
        saved.FlushDestroyed();
        opened.FlushDestroyed();
        Settle();
        if (std::string broken = AccountForVanished(before, nullptr); !broken.empty()) return broken;
        ForgetVanished();
    }
    return {};
}

// Saved through the program's own writer and opened as the program opens a file, but in memory. The file
// does not keep where a timer stands within its step: an opened vessel makes its first step a whole step
// after the opening, while the saved one may make it half a step sooner (every moment the driver stops
// at is a multiple of 50 ms, and a vessel steps every 100 ms, a rod every 50). So the benches agree at
// the opening and again on each whole step after it, which is where they are compared. Play goes on with
// the opened bench, so that every later event and rule also holds for a bench that came from a file.
std::string TLabDriver::SaveAndOpen() {
    const TLab lab = FForm->Setup().Lab;
    const QByteArray bytes = WriteBenchFile(TakeSnapshot(Bench(), lab, FForm->Zoom()));
    TBenchSnapshot snapshot;
    QString problem;
    if (!ReadBenchFile(bytes, lab, snapshot, problem))
        return "file: the saved bench does not read back: " + problem.toStdString();
    std::unique_ptr<TChildForm> saved = std::move(FForm);
    FForm = NewForm(lab);
    auto* view = new TBenchView(FForm.get());
    view->hide();
    problem = LayOut(snapshot, FForm->Setup(), *view->Bench());
    if (!problem.isEmpty()) {
        delete view;
        FForm = std::move(saved);
        return "file: the saved bench does not open: " + problem.toStdString();
    }
    FForm->ReplaceBench(view);
    ResumeAfterOpen(*view->Bench());
    FForm->SetZoom(snapshot.Zoom);
    // The scroll bars take the origin only once the view has laid out its new size and scroll bars;
    // set at once, a bench reaching beyond the window comes back a scroll bar's width short of it.
    Settle();
    view->horizontalScrollBar()->setValue(snapshot.Origin.x * view->Zoom());
    view->verticalScrollBar()->setValue(snapshot.Origin.y * view->Zoom());
    Settle();

    // Every number names the item in the same place in the opened bench.
    const std::vector<const TBenchItem*> old = ItemsOf(saved->Bench() ? *saved->Bench() : Bench());
    const std::vector<const TBenchItem*> now = ItemsOf(Bench());
    std::map<int, TBenchItem*> renamed;
    for (const auto& [number, item] : FItems) {
        const auto at = std::find(old.begin(), old.end(), item);
        if (at != old.end() && static_cast<std::size_t>(at - old.begin()) < now.size())
            renamed[number] = const_cast<TBenchItem*>(now[static_cast<std::size_t>(at - old.begin())]);
    }
    FItems = std::move(renamed);

    std::string broken = Difference(*saved->Bench(), Bench(), false);
    if (broken.empty()) broken = RunBoth(*saved->Bench(), Bench(), 20);
    if (broken.empty()) broken = Difference(*saved->Bench(), Bench(), true);
    // The saved window goes with its timers and its sound; the opened one sounds again as it would have
    // once shown.
    saved.reset();
    Settle();
    ResumeAfterOpen(Bench());
    return broken;
}

namespace {

// How often the driver looks at the window. The sanitizers look after every event, so that every bench
// the run makes is drawn under them.
#ifdef LABS_SANITIZED_BUILD
constexpr long long LookEvery = 1;
#else
constexpr long long LookEvery = 16;
#endif

} // namespace

// The window is never on the screen, so its items compose no frames of their own; now and then the
// driver looks at it, as the screen's paint would, and every item in view draws what it shows.
void TLabDriver::Look() {
    TBench& bench = Bench();
    for (TGraphicControl* control : bench.Controls())
        if (bench.InView(control->BoundsRect())) control->Surface();
}

std::string TLabDriver::Play(const TUseEvent& e) {
    std::string broken = PlayEvent(e);
    if (broken.empty() && ++FPlayed % LookEvery == 0) Look();
    return broken;
}

// The reports of the last check stand for the bench before the next event: nothing happens in between.
std::string TLabDriver::PlayEvent(const TUseEvent& e) {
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
    if (e.Use == TUse::SaveOpen) {
        std::string broken = SaveAndOpen();
        if (broken.empty()) broken = Check();
        if (broken.empty() && FCoverage) FCoverage->Observe({e, false, before, FLastReports});
        return broken;
    }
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
