// Both labs with the keyboard alone, through Qt's key events on the real window: Tab through the tool
// strip into the bench, the materials menu by its keys, and a whole experiment: pour, stop, weigh, dip
// the probe, throw everything away; in the dissolving lab a pour into the tube; F1's help.
#include "bench/BenchItem.h"
#include "bench/HelpWindow.h"
#include "bench/ReagentContainer.h"
#include "dissolving/MiscibilityForm.h"
#include "dissolving/Tube.h"
#include "platform/Bench.h"
#include "platform/BenchView.h"
#include "platform/Messages.h"
#include "platform/Sound.h"
#include "platform/Timers.h"
#include "solutions/Balance.h"
#include "solutions/Glass250ml.h"
#include "solutions/Pycnometer.h"
#include "solutions/SolutionForm.h"

#include <QMenu>
#include <QToolButton>
#include <QtTest>

#include <memory>

class KeyboardLabTest : public QObject {
    Q_OBJECT

    TSoundRecorder sound;
    TMessageRecorder messages;
    TManualClock clock;
    std::unique_ptr<TChildForm> form;

    void Open(bool solutions) {
        SetCurrentLab(solutions ? TLab::Solutions : TLab::Dissolving);
        if (solutions)
            form = std::make_unique<TSolutionForm>();
        else
            form = std::make_unique<TMiscibilityForm>();
        form->show();
        QApplication::setActiveWindow(form.get());
        QCoreApplication::processEvents();
    }
    TBench* Bench() const { return form->Bench(); }

    // A key to whatever has the keyboard focus now, as a pupil presses it.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1) {
        for (int i = 0; i < times; ++i) {
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused ? focused : form.get(), key, modifiers);
        }
    }
    // Tab until the tool button or the bench item has the focus.
    bool TabTo(const QWidget* button) {
        for (int i = 0; i < 30 && QApplication::focusWidget() != button; ++i)
            Key(Qt::Key_Tab);
        return QApplication::focusWidget() == button;
    }
    bool TabTo(const TGraphicControl* item) {
        QWidget* surface = form->BenchView()->Surface();
        for (int i = 0; i < 30 && !(QApplication::focusWidget() == surface && Bench()->KeyFocus() == item);
             ++i)
            Key(Qt::Key_Tab);
        return Bench()->KeyFocus() == item;
    }
    // The materials button, Return, and the menu's entry by the arrows and Return: the new item.
    TBenchItem* FromMenu(const char* name) {
        const auto& menu = form->Setup().Menu;
        int index = 0;
        while (menu[static_cast<std::size_t>(index)].Name != QLatin1String(name))
            ++index;
        if (!TabTo(form->SubstancesButton())) return nullptr;
        const std::size_t before = Bench()->Controls().size();
        Key(Qt::Key_Return);
        QMenu* popup = form->SubstancesPopup();
        if (!popup->isVisible()) return nullptr;
        for (int i = 0; i <= index; ++i)
            QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
        if (Bench()->Controls().size() != before + 1) return nullptr;
        return dynamic_cast<TBenchItem*>(Bench()->Controls().back());
    }
    // Taken up with Return, and dropped with Return on the target offered after that many more Tabs.
    void Act(const TGraphicControl* item, const TGraphicControl* target) {
        QVERIFY(TabTo(item));
        Key(Qt::Key_Return);
        QVERIFY(Bench()->KeyDragging());
        for (int i = 0; i < 10 && Bench()->KeyTarget() != target; ++i)
            Key(Qt::Key_Tab);
        QCOMPARE(Bench()->KeyTarget(), target);
        Key(Qt::Key_Return);
        QVERIFY(!Bench()->Dragging());
    }

private slots:
    void init() {
        SetSoundService(&sound);
        SetMessageService(&messages);
        SetTimerService(&clock);
    }
    void cleanup() {
        form.reset();
        SetSoundService(nullptr);
        SetMessageService(nullptr);
        SetTimerService(nullptr);
    }

    // Tab goes through the four tool buttons and then the bench's items, Shift+Tab back; Space presses a
    // button.
    void tabGoesThroughTheStripAndTheBench() {
        Open(true);
        QCOMPARE(QApplication::focusWidget(), form->CleanButton());
        Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->SubstancesButton());
        Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->HelpButton());
        Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->NotebookButton());
        Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->BenchView()->Surface());
        QCOMPARE(Bench()->KeyFocus(), Bench()->Controls().front());
        Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->CleanButton());
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form->BenchView()->Surface());
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form->NotebookButton());
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form->HelpButton());
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form->SubstancesButton());
        Key(Qt::Key_Space);
        QTRY_VERIFY(form->SubstancesPopup()->isVisible());
        QTest::keyClick(form->SubstancesPopup(), Qt::Key_Escape);
    }

    // A beaker and a water bottle from the menu; the beaker moved aside with the arrows, the bottle poured
    // into it and stopped with Space on the beaker, the beaker weighed on the balance, the probe dipped
    // in; then everything released and thrown into the bin with Delete.
    void aWholeExperimentByTheKeys() {
        Open(true);
        auto* beaker = dynamic_cast<TGlass250ml*>(FromMenu("CMGlass250ml"));
        QVERIFY(beaker);
        auto* bottle = dynamic_cast<TReagentContainer*>(FromMenu("CMWater"));
        QVERIFY(bottle);
        QVERIFY(TabTo(beaker));
        const TRect start = beaker->BoundsRect();
        Key(Qt::Key_Right, Qt::ShiftModifier, 20);
        Key(Qt::Key_Down, Qt::ShiftModifier, 10);
        Key(Qt::Key_Left);
        QCOMPARE(beaker->Left(), start.Left + 199);
        QCOMPARE(beaker->Top(), start.Top + 100);

        Act(bottle, beaker);
        QCOMPARE(beaker->Partner(), bottle);
        clock.Advance(20 * 100);
        QVERIFY(TabTo(beaker));
        Key(Qt::Key_Space);
        QVERIFY(!beaker->Partner());
        const long double poured = beaker->Contents().Total();
        QVERIFY(poured > 0);

        auto* balance = dynamic_cast<TBalance*>(FromMenu("CMBalance"));
        QVERIFY(balance);
        Act(beaker, balance);
        QCOMPARE(balance->Vessel(), static_cast<TMeasuredVessel*>(beaker));
        auto* probe = dynamic_cast<TPycnometer*>(FromMenu("CMPycnometer"));
        QVERIFY(probe);
        Act(probe, beaker);
        QCOMPARE(probe->Vessel(), static_cast<TMeasuredVessel*>(beaker));
        // Standing in the beaker, the probe does not go into the bin.
        QVERIFY(TabTo(probe));
        Key(Qt::Key_Delete);
        QVERIFY(probe->Vessel());

        // One Space lets the beaker go from the balance, the next takes the probe out.
        QVERIFY(TabTo(beaker));
        Key(Qt::Key_Space);
        QVERIFY(!balance->Vessel());
        Key(Qt::Key_Space);
        QVERIFY(!probe->Vessel());
        for (TGraphicControl* item : std::vector<TGraphicControl*>{probe, beaker, bottle, balance}) {
            QVERIFY(TabTo(item));
            Key(Qt::Key_Delete);
        }
        QCOMPARE(Bench()->Controls().size(), std::size_t(1));
        QCOMPARE(clock.RunningTimers(), 0);
        QVERIFY(sound.Playing.isEmpty());
        QCOMPARE(messages.Shown, QStringList());
    }

    // In the dissolving lab a bottle taken up is offered the tube, and Escape puts it back where it was.
    void aPourIntoTheTube() {
        Open(false);
        auto* tube = dynamic_cast<TTube*>(FromMenu("CMTube"));
        QVERIFY(tube);
        QVERIFY(TabTo(tube));
        Key(Qt::Key_Right, Qt::ShiftModifier, 20);
        auto* bottle = dynamic_cast<TReagentContainer*>(FromMenu("CMWater"));
        QVERIFY(bottle);
        QVERIFY(TabTo(bottle));
        const TRect rest = bottle->BoundsRect();
        Key(Qt::Key_Return);
        QCOMPARE(Bench()->KeyTarget(), tube);
        Key(Qt::Key_Escape);
        QVERIFY(!Bench()->Dragging());
        QCOMPARE(bottle->BoundsRect(), rest);
        Act(bottle, tube);
        QCOMPARE(tube->Partner(), bottle);
        clock.Advance(10 * 100);
        QVERIFY(tube->Contents().Liquid() > 0);
    }

    // F1 opens the help window at the guide, whose page of keys names them; Ctrl+Q closes the window.
    void helpAndClose() {
        Open(false);
        Key(Qt::Key_F1);
        QVERIFY(form->HelpWindow() && form->HelpWindow()->isVisible());
        QCOMPARE(form->HelpWindow()->Page(), THelpWindow::TPage::Guide);
        QVERIFY(form->HelpWindow()->KeysText().contains(QStringLiteral("Tab")));
        form->HelpWindow()->close();
        QApplication::setActiveWindow(form.get());
        form->activateWindow();
        Key(Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!form->isVisible());
    }
};

QTEST_MAIN(KeyboardLabTest)
#include "KeyboardLabTest.moc"
