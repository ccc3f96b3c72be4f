// The bench's accessible interfaces (the surface as a container, one interface per control) and the
// events that tell a screen reader of the controls' changes.
#include "BenchAccessible.h"

#include "BenchSurfaceWidget.h"
#include "GraphicControl.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

const QString MoveAction = QStringLiteral("move");
const QString ActAction = QStringLiteral("act");
const QString ClickAction = QStringLiteral("click");

std::function<long long()>& Clock() {
    static std::function<long long()> clock;
    return clock;
}

std::function<void(QAccessibleEvent*)>& Listener() {
    static std::function<void(QAccessibleEvent*)> listener;
    return listener;
}

bool Listening() {
    return Listener() || QAccessible::isActive();
}

void Deliver(QAccessibleEvent* event) {
    if (Listener())
        Listener()(event);
    else
        QAccessible::updateAccessibility(event);
}

long long Now() {
    if (Clock()) return Clock()();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Every bench shown now, by its surface, so that the surface's interface finds its controls; a bench
// cleared away leaves it at once.
std::unordered_map<const QWidget*, TBenchAccessible*>& Benches() {
    static std::unordered_map<const QWidget*, TBenchAccessible*> benches;
    return benches;
}

TBenchAccessible* BenchOf(const QWidget* surface) {
    const auto it = Benches().find(surface);
    return it == Benches().end() ? nullptr : it->second;
}

void Send(QAccessibleInterface* iface, QAccessible::Event type) {
    QAccessibleEvent event(iface, type);
    Deliver(&event);
}

// One control of the bench: a picture the pupil acts on with the keyboard's gestures. Not a button: a
// press is only one of the three things it does, and what it does depends on the item.
class TControlInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TControlInterface(TBench* bench, BenchSurfaceWidget* surface, TGraphicControl* control)
        : FBench(bench), FSurface(surface), FControl(control) {}

    TGraphicControl* Control() const { return FControl; }

    bool isValid() const override { return true; }
    // No object of its own: events name it by its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FSurface->window()->windowHandle(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FSurface); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::Graphic; }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return FControl->AccessibleFacts().Name;
        case QAccessible::Description:
            return FControl->AccessibleFacts().Description;
        default:
            return QString();
        }
    }

    QRect rect() const override {
        const QRect r = FSurface->ToWidget(FControl->BoundsRect());
        return QRect(FSurface->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.focused = FSurface->hasFocus() && FBench->KeyFocus() == FControl;
        s.busy = FControl->AccessibleFacts().Busy;
        s.movable = !s.busy;
        s.offscreen = !FBench->InView(FControl->BoundsRect());
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    // A busy item ignores the pointer, and so every gesture.
    QStringList actionNames() const override {
        if (FControl->AccessibleFacts().Busy) return {};
        return {MoveAction, ActAction, ClickAction};
    }

    QString localizedActionName(const QString& name) const override {
        if (name == MoveAction) return QCoreApplication::translate("Lab", "Μετακίνηση");
        if (name == ActAction) return QCoreApplication::translate("Lab", "Δράση σε άλλο αντικείμενο");
        if (name == ClickAction) return QCoreApplication::translate("Lab", "Κλικ");
        return QString();
    }

    QString localizedActionDescription(const QString& name) const override {
        if (name == MoveAction)
            return QCoreApplication::translate("Lab", "Το πληκτρολόγιο πηγαίνει στο αντικείμενο· τα βέλη το "
                                                      "μετακινούν");
        if (name == ActAction)
            return QCoreApplication::translate("Lab", "Σηκώνει το αντικείμενο· Tab: ο επόμενος στόχος, "
                                                      "Enter: δράση, Esc: επιστροφή");
        if (name == ClickAction) return QCoreApplication::translate("Lab", "Κλικ στο αντικείμενο");
        return QString();
    }

    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == MoveAction)
            return {QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Up"),
                    QStringLiteral("Down")};
        if (name == ActAction) return {QStringLiteral("Return")};
        if (name == ClickAction) return {QStringLiteral("Space")};
        return {};
    }

    // The keyboard's gesture on this item, as the keys would make it once it has the focus. The gesture
    // may take the item off the bench, and this interface with it: only locals are used after it.
    void doAction(const QString& name) override {
        if (!actionNames().contains(name)) return;
        TBench* bench = FBench;
        FSurface->setFocus(Qt::OtherFocusReason);
        bench->SetKeyFocus(FControl);
        if (name == ActAction)
            bench->KeyTakeUp();
        else if (name == ClickAction)
            bench->KeyClick();
        bench->FlushDestroyed();
    }

private:
    TBench* FBench;
    BenchSurfaceWidget* FSurface;
    TGraphicControl* FControl;
};

// The bench's surface: a pane whose children are the controls in the order Tab goes through them.
class TSurfaceInterface : public QAccessibleWidget {
public:
    explicit TSurfaceInterface(BenchSurfaceWidget* surface)
        : QAccessibleWidget(surface, QAccessible::Pane), FSurface(surface) {}

    int childCount() const override { return static_cast<int>(Order().size()); }

    QAccessibleInterface* child(int index) const override {
        const std::vector<TGraphicControl*> order = Order();
        if (index < 0 || index >= static_cast<int>(order.size())) return nullptr;
        return BenchOf(FSurface)->Interface(order[static_cast<std::size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* item = dynamic_cast<const TControlInterface*>(child);
        if (!item) return -1;
        const std::vector<TGraphicControl*> order = Order();
        const auto at = std::find(order.begin(), order.end(), item->Control());
        return at == order.end() ? -1 : static_cast<int>(at - order.begin());
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        TBenchAccessible* bench = BenchOf(FSurface);
        if (!bench) return nullptr;
        const QPoint local = FSurface->mapFromGlobal(QPoint(x, y));
        if (!FSurface->rect().contains(local)) return nullptr;
        TGraphicControl* c = Bench()->ControlAt(FSurface->ToBench(local));
        return c ? bench->Interface(c) : nullptr;
    }

    QAccessibleInterface* focusChild() const override {
        TBenchAccessible* bench = BenchOf(FSurface);
        if (!bench || !FSurface->hasFocus() || !Bench()->KeyFocus()) return nullptr;
        return bench->Interface(Bench()->KeyFocus());
    }

private:
    TBench* Bench() const { return BenchOf(FSurface)->Bench(); }
    std::vector<TGraphicControl*> Order() const {
        return BenchOf(FSurface) ? Bench()->KeyOrder() : std::vector<TGraphicControl*>();
    }

    BenchSurfaceWidget* FSurface;
};

QAccessibleInterface* SurfaceFactory(const QString&, QObject* object) {
    auto* surface = dynamic_cast<BenchSurfaceWidget*>(object);
    return surface ? new TSurfaceInterface(surface) : nullptr;
}

} // namespace

void TBenchAccessible::SetClock(std::function<long long()> nowMs) {
    Clock() = std::move(nowMs);
}

void TBenchAccessible::SetListener(std::function<void(QAccessibleEvent*)> listener) {
    Listener() = std::move(listener);
}

TBenchAccessible::TBenchAccessible(TBench* bench, BenchSurfaceWidget* surface)
    : FBench(bench), FSurface(surface) {
    static const bool installed = [] {
        QAccessible::installFactory(SurfaceFactory);
        return true;
    }();
    (void)installed;
    Benches()[surface] = this;
}

TBenchAccessible::~TBenchAccessible() {
    Benches().erase(FSurface);
    for (auto& [control, told] : FTold)
        if (told.Interface) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(told.Interface));
}

QAccessibleInterface* TBenchAccessible::Interface(TGraphicControl* control) {
    TTold& told = FTold[control];
    if (!told.Interface) {
        told.Interface = new TControlInterface(FBench, FSurface, control);
        QAccessible::registerAccessibleInterface(told.Interface);
    }
    return told.Interface;
}

void TBenchAccessible::ControlChanged(TGraphicControl* control, TBench::TControlChange change) {
    if (change == TBench::TControlChange::Removed) {
        Forget(control);
        return;
    }
    if (change == TBench::TControlChange::Added) {
        // Known from now on, so that a control that has left is never told of again.
        FTold[control];
        if (Listening()) Send(Interface(control), QAccessible::ObjectCreated);
        return;
    }
    if (!Listening()) return;
    const auto known = FTold.find(control);
    if (known == FTold.end()) return;
    Interface(control);
    TTold& told = known->second;
    const long long now = Now();
    if (change == TBench::TControlChange::Look && told.Told && now - told.At < Quiet) {
        told.Pending = true;
        return;
    }
    Tell(control, told, now);
    if (change != TBench::TControlChange::Work) return;
    // The end of a transfer is the last change of what pours and of what weighs or measures it: what the
    // quiet time held back is told now, as nothing may change again for a long time.
    std::vector<const TGraphicControl*> pending;
    for (const auto& [other, otherTold] : FTold)
        if (otherTold.Pending) pending.push_back(other);
    for (const TGraphicControl* other : pending) {
        const auto it = FTold.find(other);
        if (it != FTold.end()) Tell(other, it->second, now);
    }
}

// Only what differs from what was last told is sent.
void TBenchAccessible::Tell(const TGraphicControl* control, TTold& told, long long now) {
    told.Pending = false;
    const TAccessibleFacts facts = control->AccessibleFacts();
    // The name it came with is no change.
    const bool name = told.Told && facts.Name != told.Name;
    const bool description = facts.Description != told.Description;
    const bool busy = facts.Busy != told.Busy;
    if (!name && !description && !busy && told.Told) return;
    told.Name = facts.Name;
    told.Description = facts.Description;
    told.Busy = facts.Busy;
    told.At = now;
    told.Told = true;
    QAccessibleInterface* iface = told.Interface;
    if (name) Send(iface, QAccessible::NameChanged);
    if (description) Send(iface, QAccessible::DescriptionChanged);
    if (busy) {
        QAccessible::State changed;
        changed.busy = true;
        QAccessibleStateChangeEvent event(iface, changed);
        Deliver(&event);
    }
}

void TBenchAccessible::KeyFocusChanged() {
    TGraphicControl* focus = FBench->KeyFocus();
    if (!focus || !FSurface->hasFocus() || !Listening()) {
        FFocus = nullptr;
        return;
    }
    if (focus == FFocus) return;
    FFocus = focus;
    Send(Interface(focus), QAccessible::Focus);
}

void TBenchAccessible::Forget(TGraphicControl* control) {
    if (FFocus == control) FFocus = nullptr;
    const auto it = FTold.find(control);
    if (it == FTold.end()) return;
    QAccessibleInterface* iface = it->second.Interface;
    FTold.erase(it);
    if (!iface) return;
    if (Listening()) Send(iface, QAccessible::ObjectDestroyed);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}
