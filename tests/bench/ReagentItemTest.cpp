// Reagent bottles and boxes on a bench: what each menu entry creates, the setters and their redraws, the
// switch between pictures, the missing-picture path, the mouse, the return message, and the waste bin.
#include "bench/LabNaming.h"
#include "bench/ReagentContainer.h"
#include "bench/WastesBox.h"
#include "core/Substances.h"
#include "dissolving/MiscibilityForm.h"
#include "platform/Pictures.h"
#include "solutions/SolutionForm.h"
#include "tests/support/BenchFixture.h"

#include <QtTest>

// Runs reagent items through a real bench: Choose() makes an item from a lab's menu entry, the
// tests drive it through its setters, the return message or simulated mouse input, then check its
// bounds, frame, tooltip and the collected messages. Slots ending in _data supply the rows that
// the slot of the same name fetches, and a row runs on a fresh TBenchFixture. Two things outlive a
// fixture, the hidden pictures and the current lab, so init() and cleanup() reset them. The
// metatype declarations stand at global scope because test columns can hold these enums only once
// Qt knows them.
Q_DECLARE_METATYPE(TItemKind)
Q_DECLARE_METATYPE(TLab)

namespace {

// Creates what the lab's menu entry of that name creates, as the lab window would.
TReagentContainer* Choose(TBench& bench, TLab lab, const QString& entryName) {
    // Set before the entry's Create runs and left set afterwards, so items made later in the same
    // test belong to this lab too; cleanup() puts Solutions back.
    SetCurrentLab(lab);
    const TLabSetup setup = lab == TLab::Solutions ? SolutionLabSetup() : MiscibilityLabSetup();
    for (const TMenuEntry& entry : setup.Menu) {
        if (entry.Name != entryName) continue;
        // An entry without a Create function yields null, as an unknown name does, so callers
        // check the result before using it.
        if (!entry.Create) return nullptr;
        TBenchItem* item = entry.Create(&bench);
        // Only the position changes; width and height stay as the item chose them from its
        // picture. Tests rely on this corner: a left drag by (100, 50) must end at (101, 51).
        item->SetBounds(1, 1, item->Width(), item->Height());
        // Null as well when the entry makes something other than a reagent, though that item has
        // been created on the bench by then.
        return dynamic_cast<TReagentContainer*>(item);
    }
    return nullptr;
}

// Whatever a reagent pours into; only its address matters here.
class TVesselStandIn : public TBenchItem {
public:
    using TBenchItem::TBenchItem;
    TItemKind Kind() const override { return TItemKind::Glass250ml; }
};

// Right-drags the source over the point and holds it there.
void Hover(TBenchFixture& f, TGraphicControl* source, TPoint to) {
    // Takes two moves after the press: the first goes DragThreshold pixels sideways so that the
    // press becomes a drag, the second brings the pointer to the target. The button is still down
    // on return, so the caller can look at the cursor or the lid and must then release it.
    const TPoint from = TBenchFixture::Centre(source);
    f.bench.MousePress(TMouseButton::mbRight, from);
    f.bench.MouseMove({from.x + DragThreshold, from.y});
    f.bench.MouseMove(to);
}

// The lab's bin, away from the top left corner where new items appear.
TWastesBox* NewBin(TBench& bench, TLab lab) {
    const bool solutions = lab == TLab::Solutions;
    // Picture and rules both follow the lab passed in, not the current lab, so the bin may be made
    // before Choose() has switched labs.
    auto* bin = new TWastesBox(&bench, solutions ? "WASTEBOX7" : "WASTEBOX2",
                               solutions ? SolutionLabSetup().BinRules : MiscibilityLabSetup().BinRules);
    // At (400, 250) it is clear of an upright item at (1, 1), which is at most 85 by 142, so a
    // drag from the item's centre starts on the item and not on the bin.
    bin->SetBounds(400, 250, bin->Width(), bin->Height());
    return bin;
}

} // namespace

// Expected values are mostly written out in the rows; only the substance table test takes them
// from the table itself, to check that the menu and the items agree with it.
class ReagentItemTest : public QObject {
    Q_OBJECT

    // Every reagent entry of both labs; rows name the lab and the entry.
    static void AddEveryEntry() {
        // Column names and types have to match the QFETCH lines of both tests that share these
        // rows. Being no slot, the function is not run as a test itself.
        QTest::addColumn<TLab>("lab");
        QTest::addColumn<QString>("entry");
        const TLab s = TLab::Solutions;
        const TLab d = TLab::Dissolving;
        for (const char* e : {"CMWater", "CMAlcohol", "CMSalt", "CMSugar"})
            QTest::addRow("solutions %s", e) << s << QString(e);
        // Ethanol and salt have other entry names here than in the solutions lab (CMEthanol for
        // CMAlcohol, CMNaCl for CMSalt), so a name is only meaningful together with its lab. With
        // the four above this makes eleven rows.
        for (const char* e : {"CMWater", "CMEthanol", "CMNaCl", "CMSugar", "CMIodine", "CMCuSO4", "CMChalc"})
            QTest::addRow("dissolving %s", e) << d << QString(e);
    }

private slots:
    // Qt Test calls this before each row and cleanup() after it, also when the row failed, so a
    // picture hidden by missingPicture() cannot spoil a later test.
    void init() { Pictures::SetHidden({}); }
    void cleanup() {
        Pictures::SetHidden({});
        SetCurrentLab(TLab::Solutions);
    }

    // Code and state are plain numbers in the rows, so renumbering either enum fails here even if
    // the rest of the program still agrees with itself.
    void materialOfEveryMenuEntry_data() {
        QTest::addColumn<TLab>("lab");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("state");
        QTest::addColumn<TColor>("color");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        const TLab s = TLab::Solutions;
        const TLab d = TLab::Dissolving;
        const TColor white = RGB(255, 255, 255);
        QTest::addRow("solutions water") << s << "CMWater" << 1 << 2 << white << "Water"
                                         << "Νερό";
        QTest::addRow("solutions ethanol") << s << "CMAlcohol" << 2 << 2 << white << "Ethanol"
                                           << "Οινόπνευμα";
        QTest::addRow("solutions salt") << s << "CMSalt" << 4 << 3 << white << "NaCl"
                                        << "Αλάτι";
        QTest::addRow("solutions sugar") << s << "CMSugar" << 5 << 3 << white << "Sugar"
                                         << "Ζάχαρη";
        // From here on the material's name is expected to be empty: the dissolving lab's items
        // carry only a caption, while the solutions lab's have both. The captions can differ too,
        // as ethanol's does.
        QTest::addRow("dissolving water") << d << "CMWater" << 1 << 2 << white << ""
                                          << "Νερό";
        QTest::addRow("dissolving ethanol") << d << "CMEthanol" << 2 << 2 << white << ""
                                            << "Αιθανόλη (οινόπνευμα)";
        QTest::addRow("dissolving iodine") << d << "CMIodine" << 3 << 3 << RGB(80, 50, 50) << ""
                                           << "Ιώδιο";
        QTest::addRow("dissolving salt") << d << "CMNaCl" << 4 << 3 << white << ""
                                         << "Χλωριούχο νάτριο (αλάτι)";
        QTest::addRow("dissolving sugar") << d << "CMSugar" << 5 << 3 << white << ""
                                          << "Ζάχαρη";
        QTest::addRow("dissolving copper sulfate") << d << "CMCuSO4" << 6 << 3 << RGB(0, 0, 255) << ""
                                                   << "Θειικός χαλκός (γαλαζόπετρα)";
        QTest::addRow("dissolving chalk") << d << "CMChalc" << 7 << 3 << white << ""
                                          << "Κιμωλία";
    }
    void materialOfEveryMenuEntry() {
        QFETCH(TLab, lab);
        QFETCH(QString, entry);
        QFETCH(int, code);
        QFETCH(int, state);
        QFETCH(TColor, color);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        TBenchFixture f;
        TReagentContainer* item = Choose(f.bench, lab, entry);
        // A failed QVERIFY leaves the test function at once, so the lines below never use a null
        // item.
        QVERIFY(item);
        // The enums are cast because the columns hold int and QCOMPARE wants the same type on both
        // sides.
        QCOMPARE(int(item->Material.Code), code);
        QCOMPARE(int(item->Material.State), state);
        QCOMPARE(item->Material.Color, color);
        QCOMPARE(QString::fromStdString(item->Material.Name), name);
        // The conversion reads the bytes as UTF-8, which the Greek captions need in order to
        // compare equal.
        QCOMPARE(QString::fromStdString(item->Material.Caption), caption);
    }

    // Each substance a lab offers in the substance table is an entry of that lab's menu, among its
    // reagent entries at the end in the table's places, with its picture; its item is of the substance's
    // kind, has both its pictures, and the lab's bin takes it while it is free.
    void everySubstanceOfferedIsAnEntryWithItsPictures_data() {
        QTest::addColumn<TLab>("lab");
        QTest::addColumn<int>("code");
        for (TLab lab : {TLab::Solutions, TLab::Dissolving})
            for (const TSubstance& s : Substances) {
                const TSubstanceOffer& offer = lab == TLab::Solutions ? s.Solutions : s.Dissolving;
                // Places count from 1; a substance with place 0 is not offered by this lab and
                // gets no row. Adding a substance to the table therefore adds its row here by
                // itself.
                if (offer.Place > 0)
                    QTest::addRow("%s %s", lab == TLab::Solutions ? "solutions" : "dissolving",
                                  offer.MenuName)
                        << lab << int(s.Code);
            }
    }
    void everySubstanceOfferedIsAnEntryWithItsPictures() {
        QFETCH(TLab, lab);
        QFETCH(int, code);
        const TSubstance& substance = *SubstanceOf(TMatterCode(code));
        const TSubstanceOffer& offer = lab == TLab::Solutions ? substance.Solutions : substance.Dissolving;
        const TLabSetup setup = lab == TLab::Solutions ? SolutionLabSetup() : MiscibilityLabSetup();
        // Counts the lab's offers, since the reagents are the last that many entries of its menu.
        int offered = 0;
        for (const TSubstance& s : Substances)
            offered += (lab == TLab::Solutions ? s.Solutions : s.Dissolving).Place > 0;
        // Guards the index below: a place beyond the number of offers would reach past the end of
        // the menu.
        QVERIFY(offer.Place <= offered);
        // Place 1 is the first entry of the tail and the highest place the last of the menu. With
        // 12 entries and 7 offers, place 1 gives 12 - 7 + 1 - 1 = 5 and place 7 gives 11.
        const TMenuEntry& entry =
            setup.Menu[setup.Menu.size() - std::size_t(offered) + std::size_t(offer.Place) - 1];
        QCOMPARE(entry.Name, QString::fromUtf8(offer.MenuName));
        QCOMPARE(entry.Caption, QString::fromUtf8(offer.MenuCaption));
        // Menu pictures are found by the entry's name, so renaming an entry means renaming its
        // picture as well.
        QVERIFY(!Pictures::Load(QStringLiteral("Menu_") + entry.Name).isNull());

        TBenchFixture f;
        TWastesBox* bin = NewBin(f.bench, lab);
        TReagentContainer* item = Choose(f.bench, lab, entry.Name);
        QVERIFY(item);
        QCOMPARE(item->Kind(), ReagentKind(substance.Code));
        QCOMPARE(item->Material.Code, substance.Code);
        QCOMPARE(item->Hint(), QString::fromUtf8(substance.Hint));
        QVERIFY(item->PicturesLoaded());
        // Asked while the item has no pour target; wasteBin() shows the refusal once it has one.
        QVERIFY(bin->Accepts(item));
        // The working picture is only missed at the switch, so the pictures have to be checked
        // again after it; the check before covers the rest picture alone.
        item->SetWorking(1);
        QVERIFY(item->PicturesLoaded());
        QCOMPARE(f.messages.Shown, QStringList());
    }

    // A new item: its class, hint, amount and rest picture; then the working picture and back, keeping
    // its place, and a second SetWorking with the same flag changes nothing.
    void creationAndPictureSwitch_data() {
        QTest::addColumn<TLab>("lab");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<TItemKind>("kind");
        QTest::addColumn<QString>("hint");
        const TLab s = TLab::Solutions;
        const TLab d = TLab::Dissolving;
        using K = TItemKind;
        // Unlike the captions, the hints are the same in both labs for the substances they share,
        // so a changed hint has to be changed in both sets of rows.
        QTest::addRow("solutions water") << s << "CMWater" << K::WaterBottle << "Νερό";
        QTest::addRow("solutions ethanol") << s << "CMAlcohol" << K::EthanolBottle << "Αιθανόλη (οινόπνευμα)";
        QTest::addRow("solutions salt") << s << "CMSalt" << K::NaClBox << "Χλωριούχο νάτριο (αλάτι)";
        QTest::addRow("solutions sugar") << s << "CMSugar" << K::SugarBox << "Ζάχαρη";
        QTest::addRow("dissolving water") << d << "CMWater" << K::WaterBottle << "Νερό";
        QTest::addRow("dissolving ethanol")
            << d << "CMEthanol" << K::EthanolBottle << "Αιθανόλη (οινόπνευμα)";
        QTest::addRow("dissolving salt") << d << "CMNaCl" << K::NaClBox << "Χλωριούχο νάτριο (αλάτι)";
        QTest::addRow("dissolving sugar") << d << "CMSugar" << K::SugarBox << "Ζάχαρη";
        QTest::addRow("dissolving iodine") << d << "CMIodine" << K::IodineBox << "Ιώδιο";
        QTest::addRow("dissolving copper sulfate")
            << d << "CMCuSO4" << K::CuSO4Box << "Θειικός χαλκός (γαλαζόπετρα)";
        QTest::addRow("dissolving chalk") << d << "CMChalc" << K::ChalcBox << "Κιμωλία (θρυμματισμένη)";
    }
    void creationAndPictureSwitch() {
        QFETCH(TLab, lab);
        QFETCH(QString, entry);
        QFETCH(TItemKind, kind);
        QFETCH(QString, hint);
        TBenchFixture f;
        TReagentContainer* item = Choose(f.bench, lab, entry);
        QVERIFY(item);
        // The pour kind decides everything that differs by shape below: both picture sizes and the
        // starting amount, 250 for a bottle and 60 for a box.
        const bool bottle = item->PourKind() == TSourceKind::Bottle;
        const QSize rest = bottle ? QSize(85, 142) : QSize(77, 58);
        const QSize working = bottle ? QSize(154, 100) : QSize(70, 90);
        QCOMPARE(f.messages.Shown, QStringList());
        QCOMPARE(item->Kind(), kind);
        QCOMPARE(item->Hint(), hint);
        QVERIFY(item->ShowHint());
        // The cast gives both sides of the comparison the type double.
        QCOMPARE(double(item->Amount()), bottle ? 250.0 : 60.0);
        QCOMPARE(item->Working(), 0);
        QCOMPARE(item->StreamFrame(), 1);
        QCOMPARE(item->PourTarget(), nullptr);
        QVERIFY(!item->TakesPartInTransfer());
        QCOMPARE(QSize(item->Width(), item->Height()), rest);

        // Moved off (1, 1) first, so that a switch which put the item back in its starting corner
        // would be noticed.
        item->SetBounds(40, 30, item->Width(), item->Height());
        item->SetWorking(1);
        // Left and top stay and only the size changes: a bottle now covers (40, 30) to (194, 130),
        // a box (40, 30) to (110, 120).
        QCOMPARE(item->BoundsRect(), Rect(40, 30, 40 + working.width(), 30 + working.height()));
        // One redraw at the switch, also when the bench then shows the freshly resized item.
        QCOMPARE(item->StreamFrame(), 2);
        QCOMPARE(item->Surface().size(), working);
        QCOMPARE(item->StreamFrame(), 2);
        // The flag is already 1; a redraw here would flip the frame back to 1.
        item->SetWorking(1);
        QCOMPARE(item->StreamFrame(), 2);
        item->SetWorking(0);
        QCOMPARE(item->BoundsRect(), Rect(40, 30, 40 + rest.width(), 30 + rest.height()));
        QCOMPARE(f.messages.Shown, QStringList());
    }

    // Same value: no redraw (a tipped item's stream would advance), but the tooltip is switched all the
    // same; the tooltip is on exactly while something is left.
    void setAmountRedrawsOnlyOnAChange() {
        TBenchFixture f;
        TReagentContainer* bottle = Choose(f.bench, TLab::Solutions, "CMWater");
        // Tipped first, because the stream frame serves as the redraw counter and it advances only
        // while the item is tipped.
        bottle->SetWorking(1);
        const int frame = bottle->StreamFrame();
        // Switched off by hand, so that the check after SetAmount(250), the amount it already has,
        // can tell whether the tooltip was set again.
        bottle->SetShowHint(false);
        bottle->SetAmount(250);
        QCOMPARE(bottle->StreamFrame(), frame);
        QVERIFY(bottle->ShowHint());
        bottle->SetAmount(249.5);
        // The frames are 1 and 2, so 3 - frame is always the other one. Here the frame goes from 2
        // to 1 at 249.5 and back to 2 at 0, one flip for each real change.
        QCOMPARE(bottle->StreamFrame(), 3 - frame);
        bottle->SetAmount(0);
        QCOMPARE(bottle->StreamFrame(), frame);
        QVERIFY(!bottle->ShowHint());
        // The same check from the other side: at an unchanged 0 the tooltip goes off again without
        // a redraw.
        bottle->SetShowHint(true);
        bottle->SetAmount(0);
        QCOMPARE(bottle->StreamFrame(), frame);
        QVERIFY(!bottle->ShowHint());
        // A negative amount counts as nothing left.
        bottle->SetAmount(-1);
        QVERIFY(!bottle->ShowHint());
    }

    // The redraw reaches the item's own surface: the surface line moves down as the amount drops, and
    // each redraw of a tipped item, by a setter or a paint request, shows the other stream frame.
    void redrawReachesTheSurface() {
        TBenchFixture f;
        TReagentContainer* bottle = Choose(f.bench, TLab::Solutions, "CMWater");
        // The bottle is upright here. At 250 the black line crosses x = 70 at y = 89 and at 20 it
        // does so at y = 135; testing both points each time shows that the old line is wiped as
        // well as the new one drawn.
        QCOMPARE(SurfacePixel(bottle, 70, 89), clBlack);
        QCOMPARE(SurfacePixel(bottle, 70, 135), clWhite);
        bottle->SetAmount(20);
        QCOMPARE(SurfacePixel(bottle, 70, 89), clWhite);
        QCOMPARE(SurfacePixel(bottle, 70, 135), clBlack);

        // Copper sulfate's own colour is blue, so its contents stand out from a white background;
        // a white substance would leave nothing to tell apart.
        TReagentContainer* box = Choose(f.bench, TLab::Dissolving, "CMCuSO4");
        QCOMPARE(SurfacePixel(box, 40, 35), clBlack);
        QCOMPARE(SurfacePixel(box, 40, 40), RGB(0, 0, 255));
        box->SetWorking(1);
        const int frame = box->StreamFrame();
        box->SetAmount(59);
        QCOMPARE(box->StreamFrame(), 3 - frame);
        // A paint request flips the frame with no change of amount, so two redraws, this one and
        // the one by SetAmount(59), bring it back to where it was.
        box->Repaint();
        QCOMPARE(box->StreamFrame(), frame);
    }

    // Missing pictures: the class's message and the 64 by 64 box, at creation or at the switch; such an
    // item still moves and is still thrown away.
    void missingPicture_data() {
        // Picture names depend on the lab: those of the solutions lab end in 7, and the dissolving
        // lab uses the same names without it. The message is the same for both.
        QTest::addColumn<TLab>("lab");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("rest");
        QTest::addColumn<QString>("working");
        QTest::addColumn<QString>("message");
        const TLab s = TLab::Solutions;
        const TLab d = TLab::Dissolving;
        QTest::addRow("solutions water") << s << "CMWater"
                                         << "waterbottle_up7"
                                         << "waterbottle_down7"
                                         << "Water bottle image not loaded";
        QTest::addRow("solutions ethanol") << s << "CMAlcohol"
                                           << "ethanolbottle_up7"
                                           << "ethanolbottle_down7"
                                           << "Ethanol bottle image not loaded";
        QTest::addRow("solutions salt") << s << "CMSalt"
                                        << "naclbox_up7"
                                        << "naclbox_down7"
                                        << "NaCl box image not loaded";
        QTest::addRow("solutions sugar") << s << "CMSugar"
                                         << "sugarbox_up7"
                                         << "sugarbox_down7"
                                         << "Sugar box image not loaded";
        QTest::addRow("dissolving water") << d << "CMWater"
                                          << "waterbottle_up"
                                          << "waterbottle_down"
                                          << "Water bottle image not loaded";
        QTest::addRow("dissolving ethanol") << d << "CMEthanol"
                                            << "ethanolbottle_up"
                                            << "ethanolbottle_down"
                                            << "Ethanol bottle image not loaded";
        QTest::addRow("dissolving salt") << d << "CMNaCl"
                                         << "naclbox_up"
                                         << "naclbox_down"
                                         << "NaCl box image not loaded";
        QTest::addRow("dissolving sugar") << d << "CMSugar"
                                          << "sugarbox_up"
                                          << "sugarbox_down"
                                          << "Sugar box image not loaded";
        QTest::addRow("dissolving iodine") << d << "CMIodine"
                                           << "iodinebox_up"
                                           << "iodinebox_down"
                                           << "Iodine box image not loaded";
        QTest::addRow("dissolving copper sulfate") << d << "CMCuSO4"
                                                   << "cuso4box_up"
                                                   << "cuso4box_down"
                                                   << "Copper Sulfate box image not loaded";
        QTest::addRow("dissolving chalk") << d << "CMChalc"
                                          << "chalcbox_up"
                                          << "chalcbox_down"
                                          << "Chalc box image not loaded";
    }
    void missingPicture() {
        QFETCH(TLab, lab);
        QFETCH(QString, entry);
        QFETCH(QString, rest);
        QFETCH(QString, working);
        QFETCH(QString, message);
        TBenchFixture f;
        TWastesBox* bin = NewBin(f.bench, lab);

        // Only the working picture is hidden, so creation stays silent and the one message comes
        // from the switch.
        Pictures::SetHidden({working});
        TReagentContainer* switched = Choose(f.bench, lab, entry);
        QCOMPARE(f.messages.Shown, QStringList());
        switched->SetWorking(1);
        QCOMPARE(f.messages.Shown, QStringList{message});
        QCOMPARE(switched->Width(), 64);
        QCOMPARE(switched->Height(), 64);
        QVERIFY(!switched->PicturesLoaded());
        switched->SetAmount(10);
        // With no picture to draw, the frame stays at 1: neither the switch nor the new amount has
        // advanced it.
        QCOMPARE(switched->StreamFrame(), 1);
        // Its rest picture is still there: back upright, the item looks itself again.
        switched->Perform(WM_USER, 0, 0);
        // The return message loads the rest picture afresh, so the failure at the switch does not
        // stick to the item.
        QVERIFY(switched->PicturesLoaded());
        // One differing side is enough to prove the box is gone; the rest sizes are 85 by 142 and
        // 77 by 58.
        QVERIFY(switched->Width() != 64 || switched->Height() != 64);

        // Replaces the hidden set rather than adding to it, so the working picture can be found
        // again and only creation fails.
        Pictures::SetHidden({rest});
        // Emptied so that the comparison below sees the second item's message alone.
        f.messages.Shown.clear();
        TReagentContainer* item = Choose(f.bench, lab, entry);
        QCOMPARE(f.messages.Shown, QStringList{message});
        // Choose() keeps the item's own size, so the box of 64 starting at 1 ends at 65.
        QCOMPARE(item->BoundsRect(), Rect(1, 1, 65, 65));
        const QImage& surface = item->Surface();
        // The box is drawn on the item's own surface: a black edge, tested at two opposite
        // corners, around a white inside.
        QCOMPARE(surface.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(surface.pixelColor(63, 63), QColor(Qt::black));
        QCOMPARE(surface.pixelColor(30, 30), QColor(Qt::white));

        f.LeftDrag(item, 100, 50);
        QCOMPARE(item->Left(), 101);
        QCOMPARE(item->Top(), 51);
        // The bin takes the item although its picture never loaded, and no drag outline is left on
        // the bench.
        f.RightDrag(item, bin);
        QVERIFY(!OnBench(f.bench, item));
        QVERIFY(f.bench.FocusRects().empty());
    }

    // The left button moves a free item without saving a rest position; the right press saves it. The
    // return message puts a tipped item back upright there and frees it, its amount unchanged.
    void restPositionAndReturnMessage_data() { AddEveryEntry(); }
    void restPositionAndReturnMessage() {
        QFETCH(TLab, lab);
        QFETCH(QString, entry);
        TBenchFixture f;
        TReagentContainer* item = Choose(f.bench, lab, entry);
        // Taken before any move; only its width and height are used later, as the upright size to
        // come back to.
        const TRect restRect = item->BoundsRect();
        f.LeftDrag(item, 100, 50);
        QCOMPARE(item->Left(), 101);
        QCOMPARE(item->Top(), 51);
        // Still 0 after the left drag: a return message at this point would send the item to the
        // top left corner, not to where it was dropped.
        QCOMPARE(item->RestLeft, 0);
        QCOMPARE(item->RestTop, 0);

        // The press alone saves the position; no drag follows, so no outline may remain.
        f.RightClick(item);
        QCOMPARE(item->RestLeft, 101);
        QCOMPARE(item->RestTop, 51);
        QVERIFY(f.bench.FocusRects().empty());

        // Brings the item into the state it has while pouring: a target, tipped, moved away from
        // its rest position and partly used up. Each of these has to be undone by the message
        // except the amount.
        auto* vessel = new TVesselStandIn(&f.bench);
        item->SetPourTarget(vessel);
        item->SetWorking(1);
        item->SetBounds(300, 20, item->Width(), item->Height());
        item->SetAmount(12.5);
        item->Perform(WM_USER, 0, 0);
        QCOMPARE(item->Working(), 0);
        // The place comes from the right press at (101, 51), not from (300, 20) where the item was
        // tipped, and the size is the upright one again.
        QCOMPARE(item->BoundsRect(), Rect(101, 51, 101 + restRect.Width(), 51 + restRect.Height()));
        QCOMPARE(item->PourTarget(), nullptr);
        QCOMPARE(double(item->Amount()), 12.5);
    }

    // Tipped over a vessel the item ignores both buttons.
    void busyItemIgnoresTheMouse() {
        TBenchFixture f;
        TReagentContainer* box = Choose(f.bench, TLab::Solutions, "CMSugar");
        TReagentContainer* bottle = Choose(f.bench, TLab::Solutions, "CMWater");
        // Another reagent serves as the target, since being busy depends on having one and not on
        // what it is.
        bottle->SetPourTarget(box);
        bottle->SetWorking(1);
        // Taken after tipping, as the switch itself changes the size.
        const TRect before = bottle->BoundsRect();
        f.LeftDrag(bottle, 100, 60);
        QCOMPARE(bottle->BoundsRect(), before);
        f.bench.MousePress(TMouseButton::mbRight, TBenchFixture::Centre(bottle));
        // Checked between press and release: the press must not even begin a drag.
        QVERIFY(!f.bench.Dragging());
        f.bench.MouseRelease(TMouseButton::mbRight, TBenchFixture::Centre(bottle));
        // The item stands at left 1, so a press that had been heeded would have saved 1 here.
        QCOMPARE(bottle->RestLeft, 0);
        QCOMPARE(bottle->BoundsRect(), before);
        QVERIFY(f.bench.FocusRects().empty());
    }

    // Nothing is taken by a bottle or a box, not even itself.
    void dropsOnAReagentAreRefused_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addRow("box onto bottle") << "CMSalt"
                                         << "CMWater";
        QTest::addRow("bottle onto box") << "CMAlcohol"
                                         << "CMSugar";
        QTest::addRow("bottle onto bottle") << "CMWater"
                                            << "CMAlcohol";
        // An empty target name stands for the source itself.
        QTest::addRow("onto itself") << "CMSalt"
                                     << "";
    }
    void dropsOnAReagentAreRefused() {
        QFETCH(QString, source);
        QFETCH(QString, target);
        TBenchFixture f;
        // The target is made and moved away before the source, because both appear at (1, 1) and
        // would otherwise lie on each other.
        TReagentContainer* onto = target.isEmpty() ? nullptr : Choose(f.bench, TLab::Solutions, target);
        if (onto) onto->SetBounds(200, 150, onto->Width(), onto->Height());
        TReagentContainer* item = Choose(f.bench, TLab::Solutions, source);
        const TRect before = item->BoundsRect();
        // For the drop onto itself the pointer leaves the centre by the drag threshold and comes
        // back to it.
        const TPoint to = onto ? TBenchFixture::Centre(onto) : TBenchFixture::Centre(item);
        Hover(f, item, to);
        // Shows that a drag is really under way, so the no-drop cursor means the target refused
        // and not that nothing was being dragged.
        QVERIFY(f.bench.DragActive());
        QCOMPARE(f.bench.CurrentCursor(), TCursor::crNoDrop);
        f.bench.MouseRelease(TMouseButton::mbRight, to);
        // Items thrown away are removed only by this call; without it the count below could still
        // include one that had been taken.
        f.bench.FlushDestroyed();
        QCOMPARE(item->BoundsRect(), before);
        QCOMPARE(f.bench.Controls().size(), std::size_t(onto ? 2 : 1));
        QVERIFY(f.bench.FocusRects().empty());
        if (onto) QCOMPARE(onto->BoundsRect().Left, 200);
    }

    // The bin opens its lid over a free reagent and takes it; one a vessel is taking from it refuses.
    void wasteBin_data() { AddEveryEntry(); }
    void wasteBin() {
        QFETCH(TLab, lab);
        QFETCH(QString, entry);
        // Both cases run within one row, each on its own bench, since the free item is gone after
        // its turn.
        for (bool busy : {false, true}) {
            TBenchFixture f;
            TWastesBox* bin = NewBin(f.bench, lab);
            TReagentContainer* item = Choose(f.bench, lab, entry);
            // Having a pour target is what makes the item busy; it need not be tipped as well.
            if (busy) item->SetPourTarget(new TVesselStandIn(&f.bench));
            Hover(f, item, TBenchFixture::Centre(bin));
            // Read while the button is still down, because the release closes the lid in either
            // case.
            QCOMPARE(bin->LidOpen(), !busy);
            f.bench.MouseRelease(TMouseButton::mbRight, TBenchFixture::Centre(bin));
            QVERIFY(!bin->LidOpen());
            f.bench.FlushDestroyed();
            // Free, it has left the bench; busy, it is still there.
            QCOMPARE(OnBench(f.bench, item), busy);
            QVERIFY(f.bench.FocusRects().empty());
        }
    }
};

// Supplies main(). The .moc file is included after it because the Q_OBJECT class is defined in
// this source file and not in a header.
QTEST_MAIN(ReagentItemTest)
#include "ReagentItemTest.moc"
