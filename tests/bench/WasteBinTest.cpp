// The waste bin: both labs' acceptance tables, the lid while an item hovers, disposal, its own move, and
// the missing-picture path.
#include "bench/BenchItem.h"
#include "bench/LabNaming.h"
#include "bench/WastesBox.h"
#include "dissolving/MiscibilityForm.h"
#include "platform/Bench.h"
#include "platform/Messages.h"
#include "platform/Pictures.h"
#include "solutions/SolutionForm.h"

#include <QPainter>
#include <QtTest>

namespace {

// An item of any kind in any state, so the bin's tables can be checked without the real items.
class TStandIn : public TBenchItem {
public:
    TStandIn(TBench* bench, TItemKind kind, bool inTransfer = false, bool inVessel = false)
        : TBenchItem(bench), FKind(kind), FInTransfer(inTransfer), FInVessel(inVessel) {
        SetBounds(0, 0, 40, 40);
    }
    TItemKind Kind() const override { return FKind; }
    bool TakesPartInTransfer() const override { return FInTransfer; }
    bool StandsInVessel() const override { return FInVessel; }
    // Set by the ThrownAway override, so a test can tell disposal from a mere drop. Read it before
    // FlushDestroyed when the bin took the item.
    bool thrownAway = false;

protected:
    // Only the right button starts a drag; a press of any other button leaves the item alone.
    void MouseDown(TMouseButton button, TShiftState, int, int) override {
        if (button == TMouseButton::mbRight) StartActDrag();
    }
    void ThrownAway() override { thrownAway = true; }

private:
    TItemKind FKind;
    bool FInTransfer;
    bool FInVessel;
};

} // namespace

// Lets the enum travel through the QVariant-based columns of acceptance_data and QFETCH. The macro
// has to stand at global scope, outside the namespace above.
Q_DECLARE_METATYPE(TItemKind)

class WasteBinTest : public QObject {
    Q_OBJECT

    TMessageRecorder messages;

    // In bench coordinates, halves rounded down: a 64 by 64 bin at (300, 200) gives (332, 232).
    static TPoint Centre(const TGraphicControl* c) {
        return {c->Left() + c->Width() / 2, c->Top() + c->Height() / 2};
    }

    // Right-drags the source to the point and, unless told otherwise, lets go there.
    static void RightDrag(TBench& bench, TGraphicControl* source, TPoint to, bool release = true) {
        const TPoint from = Centre(source);
        bench.MousePress(TMouseButton::mbRight, from);
        bench.MouseMove({from.x + 6, from.y});
        bench.MouseMove(to);
        // Without the release the drag is still under way on return, so the caller can look at the
        // hover state and must let go and flush by itself. With it, an accepted source is gone
        // after the flush and must not be touched.
        if (release) {
            bench.MouseRelease(TMouseButton::mbRight, to);
            bench.FlushDestroyed();
        }
    }

    // What the pupil sees of an item on the white bench.
    static QImage OnWhite(const QImage& surface) {
        // Laying the surface over opaque white makes a transparent pixel and a white one equal, so
        // comparisons see only visible differences. The temporary painter ends with its statement,
        // before the image is returned.
        QImage seen(surface.size(), QImage::Format_RGB32);
        seen.fill(Qt::white);
        QPainter(&seen).drawImage(0, 0, surface);
        return seen;
    }

    // One flag picks both the picture and the acceptance rules, so the two always belong to the
    // same lab. The bin keeps the size it gave itself.
    static TWastesBox* NewBin(TBench& bench, bool solutions) {
        auto* bin = new TWastesBox(&bench, solutions ? "WASTEBOX7" : "WASTEBOX2",
                                   solutions ? SolutionLabSetup().BinRules : MiscibilityLabSetup().BinRules);
        bin->SetBounds(300, 200, bin->Width(), bin->Height());
        return bin;
    }

private slots:
    // Runs before every test function and every data row. The recorder is shared by them all, so
    // messages from an earlier one must be cleared.
    void init() {
        SetMessageService(&messages);
        messages.Shown.clear();
        Pictures::SetHidden({});
    }
    // Runs even when a check has failed and left its test early, so a picture hidden by one test
    // cannot stay hidden for the next.
    void cleanup() {
        SetMessageService(nullptr);
        Pictures::SetHidden({});
    }

    void acceptance_data() {
        QTest::addColumn<bool>("solutions");
        QTest::addColumn<TItemKind>("kind");
        QTest::addColumn<bool>("inTransfer");
        QTest::addColumn<bool>("inVessel");
        QTest::addColumn<bool>("accepted");
        using K = TItemKind;
        // These six kinds are taken when free and refused during a transfer. The number in the row
        // name keeps the names distinct.
        for (K k :
             {K::WaterBottle, K::EthanolBottle, K::NaClBox, K::SugarBox, K::Glass250ml, K::Cylinder100ml}) {
            QTest::addRow("solutions %d free", int(k)) << true << k << false << false << true;
            QTest::addRow("solutions %d busy", int(k)) << true << k << true << false << false;
        }
        QTest::addRow("solutions pycnometer free") << true << K::Pycnometer << false << false << true;
        QTest::addRow("solutions pycnometer in vessel") << true << K::Pycnometer << false << true << false;
        // Both flags are set and the balance is still accepted: here neither state matters. The
        // rod in a vessel below is likewise taken, unlike the pycnometer.
        QTest::addRow("solutions balance") << true << K::Balance << true << true << true;
        QTest::addRow("solutions rod") << true << K::Rod << false << true << true;
        QTest::addRow("solutions tube") << true << K::Tube << false << false << false;
        QTest::addRow("solutions iodine") << true << K::IodineBox << false << false << false;
        for (K k : {K::NaClBox, K::SugarBox, K::IodineBox, K::CuSO4Box, K::ChalcBox, K::WaterBottle,
                    K::EthanolBottle, K::Cylinder10ml, K::Tube}) {
            QTest::addRow("dissolving %d free", int(k)) << false << k << false << false << true;
            QTest::addRow("dissolving %d busy", int(k)) << false << k << true << false << false;
        }
        // The rod's rule differs between the labs: standing in a vessel bars it here but not in
        // the solutions lab.
        QTest::addRow("dissolving rod free") << false << K::Rod << false << false << true;
        QTest::addRow("dissolving rod in vessel") << false << K::Rod << false << true << false;
        // Beaker and balance are refused even when free, though the solutions rules accept both.
        QTest::addRow("dissolving beaker") << false << K::Glass250ml << false << false << false;
        QTest::addRow("dissolving balance") << false << K::Balance << false << false << false;
        QTest::addRow("another bin") << true << K::WastesBox << false << false << false;
    }
    void acceptance() {
        QFETCH(bool, solutions);
        QFETCH(TItemKind, kind);
        QFETCH(bool, inTransfer);
        QFETCH(bool, inVessel);
        QFETCH(bool, accepted);
        TBench bench;
        bench.SetClientSize(600, 400);
        TWastesBox* bin = NewBin(bench, solutions);
        auto* item = new TStandIn(&bench, kind, inTransfer, inVessel);
        QCOMPARE(bin->Accepts(item), accepted);
        // Asked in every row, so it holds under both labs' rules that the bin does not take
        // itself.
        QVERIFY(!bin->Accepts(bin));
    }

    void lidOpensOverItAndClosesOnLeaveAndDrop() {
        TBench bench;
        bench.SetClientSize(600, 400);
        TWastesBox* bin = NewBin(bench, true);
        // The reference must be taken before the drag, while the lid is still shut.
        const QImage closed = OnWhite(bin->Surface());
        auto* bottle = new TStandIn(&bench, TItemKind::WaterBottle);
        RightDrag(bench, bottle, Centre(bin), false);
        QVERIFY(bin->LidOpen());
        QVERIFY(OnWhite(bin->Surface()) != closed);
        // (100, 100) lies left of and above the bin, so this move leaves it with the button still
        // held.
        bench.MouseMove({100, 100});
        QVERIFY(!bin->LidOpen());
        QCOMPARE(OnWhite(bin->Surface()), closed);
        // Closed again, the bin's white is transparent once more, so it hides nothing it stands over.
        QCOMPARE(qAlpha(bin->Surface().pixel(0, 0)), 0);
        bench.MouseMove(Centre(bin));
        QVERIFY(bin->LidOpen());
        bench.MouseRelease(TMouseButton::mbRight, Centre(bin));
        QVERIFY(!bin->LidOpen());
        QCOMPARE(OnWhite(bin->Surface()), closed);
        QCOMPARE(qAlpha(bin->Surface().pixel(0, 0)), 0);
        // Checked before the flush, while the bottle still exists; afterwards only the bin is left
        // on the bench.
        QVERIFY(bottle->thrownAway);
        bench.FlushDestroyed();
        QCOMPARE(bench.Controls().size(), std::size_t(1));
        QVERIFY(bench.FocusRects().empty());
    }

    void busyItemIsRefusedAndStays() {
        TBench bench;
        bench.SetClientSize(600, 400);
        TWastesBox* bin = NewBin(bench, true);
        auto* box = new TStandIn(&bench, TItemKind::NaClBox, true);
        RightDrag(bench, box, Centre(bin), false);
        QVERIFY(!bin->LidOpen());
        QCOMPARE(bench.CurrentCursor(), TCursor::crNoDrop);
        bench.MouseRelease(TMouseButton::mbRight, Centre(bin));
        bench.FlushDestroyed();
        // Bin and box both remain, which is why the box can still be read after the flush.
        QCOMPARE(bench.Controls().size(), std::size_t(2));
        QVERIFY(!box->thrownAway);
        QVERIFY(bench.FocusRects().empty());
    }

    // The bin moves with the left button, ends its move on the release of any button, and never drags.
    void movesButNeverDrags() {
        TBench bench;
        bench.SetClientSize(600, 400);
        TWastesBox* bin = NewBin(bench, false);
        // The press grips the bin 10 pixels in from its left and top edges, and the offset is
        // kept: the pointer at (250, 150) puts the bin at (240, 140).
        bench.MousePress(TMouseButton::mbLeft, {310, 210});
        bench.MouseMove({250, 150});
        QCOMPARE(bin->Left(), 240);
        QCOMPARE(bin->Top(), 140);
        bench.MousePress(TMouseButton::mbRight, {240, 160});
        // By this release the bin has followed to (230, 150), again 10 less than the pointer. The
        // move is then over although the left button is still down, so the next move changes
        // nothing.
        bench.MouseRelease(TMouseButton::mbRight, {240, 160});
        QCOMPARE(bin->Left(), 230);
        QCOMPARE(bin->Top(), 150);
        bench.MouseMove({300, 300});
        QCOMPARE(bin->Left(), 230);
        bench.MouseRelease(TMouseButton::mbLeft, {300, 300});

        bench.MousePress(TMouseButton::mbRight, {240, 160});
        QVERIFY(!bench.Dragging());
        bench.MouseMove({100, 100});
        bench.MouseRelease(TMouseButton::mbRight, {100, 100});
        QCOMPARE(bin->Left(), 230);
    }

    void missingPictureStillTakesItems() {
        // Must come before NewBin, because the bin reports the missing picture as soon as it is
        // made.
        Pictures::SetHidden({"wastebox7"});
        TBench bench;
        bench.SetClientSize(600, 400);
        TWastesBox* bin = NewBin(bench, true);
        QCOMPARE(messages.Shown, QStringList{"WasteBox image not loaded"});
        QCOMPARE(bin->Width(), 64);
        QCOMPARE(bin->Height(), 64);
        const QImage& surface = bin->Surface();
        // The substitute is a white box with a black edge; (63, 63) is the last pixel of its 64 by
        // 64 surface.
        QCOMPARE(surface.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(surface.pixelColor(63, 63), QColor(Qt::black));
        QCOMPARE(surface.pixelColor(30, 30), QColor(Qt::white));
        auto* rod = new TStandIn(&bench, TItemKind::Rod);
        RightDrag(bench, rod, Centre(bin));
        QCOMPARE(bench.Controls().size(), std::size_t(1));
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(WasteBinTest)
#include "WasteBinTest.moc"
