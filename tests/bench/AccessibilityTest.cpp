// Both lab windows as a screen reader finds them through Qt's accessibility interfaces: the named tool
// buttons, the bench with one child per item in the keyboard's order, each named and described with its
// place, states and actions; and the events of a transfer, held to two a second while it pours.
#include "bench/BenchItem.h"
#include "bench/ChildForm.h"
#include "platform/Bench.h"
#include "platform/BenchAccessible.h"
#include "platform/BenchView.h"
#include "platform/Messages.h"
#include "platform/Sound.h"
#include "platform/Timers.h"
#include "solutions/Balance.h"
#include "tests/support/BenchFixture.h"
#include "tests/support/LabWindows.h"
#include "tests/support/OffscreenScreens.h"

#include <QAccessible>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// An event and the description its item had as it was sent.
struct TEvent {
    QAccessible::Event Type;
    QAccessibleInterface* Interface;
    QString Description;
};
std::vector<TEvent> events;

void Record(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    events.push_back({event->type(), iface, iface ? iface->text(QAccessible::Description) : QString()});
}

// The first interface under `root`, depth first, of that role and name.
QAccessibleInterface* Find(QAccessibleInterface* root, QAccessible::Role role, const QString& name) {
    if (!root) return nullptr;
    if (root->role() == role && root->text(QAccessible::Name) == name) return root;
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface* found = Find(root->child(i), role, name)) return found;
    return nullptr;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    TSoundRecorder sound;
    TMessageRecorder messages;
    TManualClock clock;
    std::unique_ptr<TChildForm> form;

    void Open(TLab lab) {
        form = LabWindows::Open(lab);
        LabWindows::Activate(*form);
    }
    TBench* Bench() const { return form->Bench(); }
    QAccessibleInterface* BenchPane() const {
        return QAccessible::queryAccessibleInterface(form->BenchView()->Surface());
    }
    QAccessibleInterface* Child(const TGraphicControl* item) const {
        QAccessibleInterface* pane = BenchPane();
        for (int i = 0; pane && i < pane->childCount(); ++i)
            if (pane->child(i)->rect().topLeft() ==
                form->BenchView()->Surface()->mapToGlobal(QPoint(item->Left(), item->Top()) * form->Zoom()))
                return pane->child(i);
        return nullptr;
    }
    // The menu's entry by name, put at (left, top).
    TBenchItem* Make(const char* name, int left, int top) {
        return LabWindows::FromMenu(*form, name, left, top);
    }
    // As the keyboard does it: taken up, the target offered, dropped.
    void Act(TGraphicControl* item, const TGraphicControl* target) {
        Bench()->SetKeyFocus(item);
        Bench()->KeyTakeUp();
        for (int i = 0; i < 20 && Bench()->KeyTarget() != target; ++i)
            Bench()->OfferNextTarget(true);
        QCOMPARE(Bench()->KeyTarget(), target);
        Bench()->KeyDrop();
    }
    int Count(QAccessible::Event type, const TGraphicControl* item) const {
        QAccessibleInterface* iface = Child(item);
        int n = 0;
        for (const TEvent& e : events)
            n += e.Type == type && e.Interface == iface;
        return n;
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece)); }
    void init() {
        UseTestServices(clock, sound, messages);
        TBenchAccessible::SetClock([this] { return clock.Now(); });
        TBenchAccessible::SetListener(Record);
        events.clear();
    }
    void cleanup() {
        form.reset();
        TBenchAccessible::SetListener(nullptr);
        TBenchAccessible::SetClock(nullptr);
        UseDefaultServices();
    }

    // The tool buttons are named by their hints and take the focus; the bench is a pane of the window
    // with one child per item, in the order Tab goes through them, each placed where it is shown.
    void theTreeHasNamedButtonsAndOneChildPerItemInTabOrder_data() {
        QTest::addColumn<TLab>("lab");
        QTest::addRow("solutions") << TLab::Solutions;
        QTest::addRow("dissolving") << TLab::Dissolving;
    }
    void theTreeHasNamedButtonsAndOneChildPerItemInTabOrder() {
        QFETCH(TLab, lab);
        Open(lab);
        form->SetZoom(2);
        QCOMPARE(form->Zoom(), 2);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
        for (const char* name : {"Καθάρισμα εργαστηρίου", "Υλικά εργαστηρίου"}) {
            QAccessibleInterface* button = Find(window, QAccessible::Button, QString::fromUtf8(name));
            QVERIFY2(button, name);
            QVERIFY(button->state().focusable);
        }
        Make("CMWater", 200, 10);
        Make("CMRod", 10, 100);
        Make(lab == TLab::Solutions ? "CMGlass250ml" : "CMTube", 100, 10);

        QAccessibleInterface* pane = Find(window, QAccessible::Pane, QStringLiteral("Πάγκος εργαστηρίου"));
        QVERIFY(pane);
        QCOMPARE(pane, BenchPane());
        const std::vector<TGraphicControl*> order = Bench()->KeyOrder();
        QCOMPARE(pane->childCount(), 4);
        QCOMPARE(pane->childCount(), static_cast<int>(order.size()));
        QWidget* surface = form->BenchView()->Surface();
        for (int i = 0; i < pane->childCount(); ++i) {
            QAccessibleInterface* child = pane->child(i);
            const TGraphicControl* item = order[static_cast<std::size_t>(i)];
            QCOMPARE(child, pane->child(i));
            QCOMPARE(pane->indexOfChild(child), i);
            QCOMPARE(child->parent(), pane);
            QCOMPARE(child->role(), QAccessible::Graphic);
            QVERIFY(!child->text(QAccessible::Name).isEmpty());
            QVERIFY(child->state().focusable);
            QCOMPARE(child->rect(), QRect(surface->mapToGlobal(QPoint(item->Left(), item->Top()) * 2),
                                          QSize(item->Width(), item->Height()) * 2));
            QCOMPARE(pane->childAt(child->rect().center().x(), child->rect().center().y()), child);
        }
        const QString vessel = lab == TLab::Solutions
                                   ? QStringLiteral("Ποτήρι 250 ml: χωρίς περιεχόμενο")
                                   : QStringLiteral("Δοκιμαστικός σωλήνας: χωρίς περιεχόμενο");
        QCOMPARE(pane->child(0)->text(QAccessible::Description), vessel);
        QCOMPARE(pane->child(0)->text(QAccessible::Name), vessel.section(QLatin1Char(':'), 0, 0));
        QCOMPARE(pane->child(1)->text(QAccessible::Name), QStringLiteral("Νερό"));
        QCOMPARE(pane->child(1)->text(QAccessible::Description), QStringLiteral("Νερό: 250 ml"));
        QCOMPARE(pane->child(3)->text(QAccessible::Name), QStringLiteral("Κάδος απορριμμάτων"));

        // An item that comes or goes is told of, and its interface goes with it.
        const auto told = [](QAccessible::Event type) {
            return std::count_if(events.begin(), events.end(),
                                 [type](const TEvent& e) { return e.Type == type; });
        };
        QCOMPARE(told(QAccessible::ObjectCreated), 4); // the waste bin and the three from the menu
        Bench()->SetKeyFocus(order[1]);
        Bench()->KeyDiscard();
        Bench()->FlushDestroyed();
        QCOMPARE(pane->childCount(), 3);
        QCOMPARE(told(QAccessible::ObjectDestroyed), 1);
        QCOMPARE(pane->child(1)->text(QAccessible::Name), lab == TLab::Solutions
                                                              ? QStringLiteral("Γυάλινη ράβδος")
                                                              : QStringLiteral("Ράβδος ανάδευσης"));
    }

    // What a vessel holds, what the balance and the probe read, with the desktop's decimal comma; the
    // tilted bottle is busy and offers no gesture.
    void itemsDescribeWhatTheyHoldAndShow() {
        Open(TLab::Solutions);
        TBenchItem* beaker = Make("CMGlass250ml", 100, 100);
        TBenchItem* bottle = Make("CMWater", 300, 10);
        TBenchItem* salt = Make("CMSalt", 400, 10);
        auto* balance = static_cast<TBalance*>(Make("CMBalance", 60, 200));
        TBenchItem* probe = Make("CMPycnometer", 10, 10);
        Act(bottle, beaker);
        QVERIFY(Child(bottle)->state().busy);
        QVERIFY(Child(bottle)->actionInterface()->actionNames().isEmpty());
        QVERIFY(Child(beaker)->text(QAccessible::Description).endsWith(QStringLiteral(", γεμίζει")));
        clock.Advance(40 * 100);
        Bench()->SetKeyFocus(beaker);
        Bench()->KeyClick();
        QVERIFY(!Child(bottle)->state().busy);
        Act(salt, beaker);
        clock.Advance(5 * 100);
        Bench()->SetKeyFocus(beaker);
        Bench()->KeyClick();
        Act(beaker, balance);
        balance->SetSwitchedOn(1);
        Act(probe, beaker);
        QCOMPARE(Child(beaker)->text(QAccessible::Description),
                 QStringLiteral("Ποτήρι 250 ml: 20 ml, νερό και αλάτι, 0,5 %w/v"));
        QCOMPARE(Child(balance)->text(QAccessible::Description),
                 QStringLiteral("Ηλεκτρονικός ζυγός: 120,11 g"));
        QCOMPARE(Child(probe)->text(QAccessible::Description),
                 QStringLiteral("Ηλεκτρονικό πυκνόμετρο: 0,5 %w/v"));
        QVERIFY(Child(probe)->state().busy);
        balance->SetSwitchedOn(0);
        QCOMPARE(Child(balance)->text(QAccessible::Description),
                 QStringLiteral("Ηλεκτρονικός ζυγός: εκτός λειτουργίας"));
    }

    // The words come from the program's catalogue, as the menu's and the hints' do.
    void wordsInTheProgramsLanguage() {
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/i18n/labs_en.qm")));
        QCoreApplication::installTranslator(&english);
        Open(TLab::Solutions);
        TBenchItem* beaker = Make("CMGlass250ml", 100, 100);
        Act(Make("CMWater", 300, 10), beaker);
        clock.Advance(100);
        const QString description = Child(beaker)->text(QAccessible::Description);
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(description, QStringLiteral("Beaker 250 ml: 0,5 ml, water, filling"));
    }

    // The actions are the keys' gestures on the item: click stops a pour as Space does, act takes the
    // item up as Return does; focused is the keyboard's item while the bench has the focus.
    void actionsAreTheKeysGesturesAndFocusFollowsTheKeyboard() {
        Open(TLab::Dissolving);
        TBenchItem* tube = Make("CMTube", 100, 100);
        TBenchItem* bottle = Make("CMWater", 300, 10);
        QAccessibleActionInterface* actions = Child(bottle)->actionInterface();
        QCOMPARE(actions->actionNames(),
                 (QStringList{QStringLiteral("move"), QStringLiteral("act"), QStringLiteral("click")}));
        actions->doAction(QStringLiteral("act"));
        QVERIFY(Bench()->KeyDragging());
        QCOMPARE(Bench()->DragSource(), bottle);
        QCOMPARE(QApplication::focusWidget(), form->BenchView()->Surface());
        QVERIFY(Child(bottle)->state().focused);
        QVERIFY(!Child(tube)->state().focused);
        QCOMPARE(Count(QAccessible::Focus, bottle), 1);
        for (int i = 0; i < 20 && Bench()->KeyTarget() != tube; ++i)
            Bench()->OfferNextTarget(true);
        Bench()->KeyDrop();
        QVERIFY(Child(bottle)->state().busy);
        clock.Advance(3 * 100);
        Child(tube)->actionInterface()->doAction(QStringLiteral("click"));
        QVERIFY(!Child(bottle)->state().busy);
        QVERIFY(Child(tube)->state().focused);
        QVERIFY(
            Child(tube)->text(QAccessible::Description).startsWith(QStringLiteral("Δοκιμαστικός σωλήνας: ")));
        QVERIFY(!Child(tube)->text(QAccessible::Description).contains(QStringLiteral("γεμίζει")));
    }

    // The start and the end of a pour are told at once; in between the beaker's changes are told at most
    // twice a second, and the last one held back comes with the end.
    void aPourIsToldAtItsStartAndEndAndTwiceASecondBetween() {
        Open(TLab::Solutions);
        TBenchItem* beaker = Make("CMGlass250ml", 100, 100);
        TBenchItem* bottle = Make("CMWater", 300, 10);
        events.clear();
        Act(bottle, beaker);
        QCOMPARE(Count(QAccessible::DescriptionChanged, beaker), 1);
        QCOMPARE(Count(QAccessible::StateChanged, bottle), 1);
        QCOMPARE(Count(QAccessible::NameChanged, beaker), 0);
        QCOMPARE(Child(beaker)->text(QAccessible::Name), QStringLiteral("Ποτήρι 250 ml"));
        for (int second = 1; second <= 5; ++second) {
            clock.Advance(1000);
            const int told = Count(QAccessible::DescriptionChanged, beaker);
            QVERIFY2(told >= 1 + second && told <= 1 + 2 * second, qPrintable(QString::number(told)));
        }
        clock.Advance(100);
        Bench()->SetKeyFocus(beaker);
        Bench()->KeyClick();
        QCOMPARE(Count(QAccessible::StateChanged, bottle), 2);
        QCOMPARE(Count(QAccessible::NameChanged, beaker), 0);
        const QString now = Child(beaker)->text(QAccessible::Description);
        QVERIFY(!now.contains(QStringLiteral("γεμίζει")));
        QString last;
        for (const TEvent& e : events)
            if (e.Type == QAccessible::DescriptionChanged && e.Interface == Child(beaker))
                last = e.Description;
        QCOMPARE(last, now);
    }

    // Without a screen reader nothing is sent.
    void nothingIsSentWhileNoScreenReaderListens() {
        TBenchAccessible::SetListener(nullptr);
        QAccessible::installUpdateHandler(Record);
        Open(TLab::Solutions);
        TBenchItem* beaker = Make("CMGlass250ml", 100, 100);
        Act(Make("CMWater", 300, 10), beaker);
        clock.Advance(10 * 100);
        int ours = 0;
        for (const TEvent& e : events)
            ours += e.Interface && !e.Interface->object();
        QAccessible::installUpdateHandler(nullptr);
        QCOMPARE(ours, 0);
    }
};

// A screen large enough for the window at twice its size.
int main(int argc, char** argv) {
    TOffscreenScreens screens{{2560, 1600}};
    QApplication application(argc, argv);
    AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "AccessibilityTest.moc"
