// Bench files of both labs: a bench saved and opened into a fresh window is the same bench, item by item,
// and runs on the same; a bad file is refused with its message and the bench left as it was; seeded
// mutations of valid files are refused or give a bench that keeps every rule.
#include "bench/BenchFileActions.h"
#include "bench/BenchSnapshot.h"
#include "bench/ChildForm.h"
#include "bench/ItemReport.h"
#include "bench/Notebook.h"
#include "platform/Bench.h"
#include "platform/BenchView.h"
#include "platform/Messages.h"
#include "platform/Sound.h"
#include "platform/Timers.h"
#include "solutions/BalanceDrawing.h"
#include "tests/random/BenchChecks.h"
#include "tests/support/BenchFixture.h"
#include "tests/support/BenchReports.h"
#include "tests/support/Gestures.h"
#include "tests/support/LabWindows.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using TEdit = std::function<void(QJsonObject&)>;
using TMake = std::function<void(TChildForm&, TManualClock&)>;

// The menu's entry put at (left, top), where it also comes back to.
TBenchItem* Add(TChildForm& form, const char* entry, int left, int top) {
    TBenchItem* item = LabWindows::FromMenu(form, entry, left, top);
    item->RestLeft = left;
    item->RestTop = top;
    return item;
}

// The whole bench as its file says it: every field of every item.
QByteArray Written(const TChildForm& form) {
    return WriteBenchFile(TakeSnapshot(*form.Bench(), form.Setup().Lab, form.Zoom()));
}

// The solutions lab after some work: 60 ml of water with salt on a balance switched on, the probe and the
// stirring rod in it, bottles and a box left part-used, and more ethanol pouring into the cylinder.
void MakeSolutionsBench(TChildForm& form, TManualClock& clock) {
    TBench& bench = *form.Bench();
    TBenchItem* beaker = Add(form, "CMGlass250ml", 150, 120);
    TBenchItem* water = Add(form, "CMWater", 10, 10);
    Gestures::RightDragToPoint(bench, water, Gestures::Centre(beaker), false);
    clock.Advance(12000);
    Gestures::LeftClick(bench, beaker);
    TBenchItem* salt = Add(form, "CMSalt", 80, 10);
    Gestures::RightDragToPoint(bench, salt, Gestures::Centre(beaker), false);
    clock.Advance(3000);
    Gestures::LeftClick(bench, beaker);
    TBenchItem* cylinder = Add(form, "CMCylinder", 330, 60);
    TBenchItem* ethanol = Add(form, "CMAlcohol", 400, 10);
    Gestures::RightDragToPoint(bench, ethanol, Gestures::Centre(cylinder), false);
    clock.Advance(5000);
    Gestures::LeftClick(bench, cylinder);
    TBenchItem* balance = Add(form, "CMBalance", 150, 260);
    Gestures::RightDragToPoint(bench, beaker, Gestures::Centre(balance), false);
    const TPoint onSwitch{balance->Left() + BalanceDrawing::Switch.Left + 2,
                          balance->Top() + BalanceDrawing::Switch.Top + 2};
    bench.MousePress(TMouseButton::mbLeft, onSwitch);
    bench.MouseRelease(TMouseButton::mbLeft, onSwitch);
    Gestures::RightDragToPoint(bench, Add(form, "CMPycnometer", 260, 10), Gestures::Centre(beaker), false);
    Gestures::RightDragToPoint(bench, Add(form, "CMRod", 300, 10), Gestures::Centre(beaker), false);
    Add(form, "CMSugar", 900, 10);
    form.BenchView()->horizontalScrollBar()->setValue(120);
    Gestures::RightDragToPoint(bench, ethanol, Gestures::Centre(cylinder), false);
    clock.Advance(200);
}

// The dissolving lab with ethanol in one 10 ml cylinder, water pouring into another, and a tube still
// dissolving salt, the rod in it.
void MakeDissolvingBench(TChildForm& form, TManualClock& clock) {
    TBench& bench = *form.Bench();
    TBenchItem* cylinder = Add(form, "CMCylinder10ml", 330, 60);
    Gestures::RightDragToPoint(bench, Add(form, "CMEthanol", 400, 10), Gestures::Centre(cylinder), false);
    clock.Advance(1500);
    Gestures::LeftClick(bench, cylinder);
    TBenchItem* tube = Add(form, "CMTube", 150, 100);
    TBenchItem* water = Add(form, "CMWater", 10, 10);
    Gestures::RightDragToPoint(bench, water, Gestures::Centre(tube), false);
    clock.Advance(2000);
    Gestures::LeftClick(bench, tube);
    TBenchItem* salt = Add(form, "CMNaCl", 80, 10);
    Gestures::RightDragToPoint(bench, salt, Gestures::Centre(tube), false);
    clock.Advance(1000);
    Gestures::LeftClick(bench, tube);
    Gestures::RightDragToPoint(bench, Add(form, "CMRod", 260, 10), Gestures::Centre(tube), false);
    Add(form, "CMIodine", 470, 10);
    Gestures::RightDragToPoint(bench, water, Gestures::Centre(Add(form, "CMCylinder10ml", 250, 60)), false);
    clock.Advance(250);
}

// One item of the file by its kind.
QJsonObject& ItemOf(QJsonObject& file, const char* kind, QJsonArray& items, int& index) {
    items = file["items"].toArray();
    for (index = 0; index < items.size(); ++index)
        if (items[index].toObject()["kind"].toString() == QLatin1String(kind)) break;
    static QJsonObject item;
    item = items[index].toObject();
    return item;
}

// An edit of one field of the first item of a kind.
TEdit SetField(const char* kind, const char* section, const char* name, const QJsonValue& value) {
    return [=](QJsonObject& file) {
        QJsonArray items;
        int index = 0;
        QJsonObject& item = ItemOf(file, kind, items, index);
        QJsonObject fields = item[section].toObject();
        if (value.isUndefined())
            fields.remove(QLatin1String(name));
        else
            fields[QLatin1String(name)] = value;
        item[section] = fields;
        items[index] = item;
        file["items"] = items;
    };
}

int NumberOf(const QJsonObject& file, const char* kind) {
    const QJsonArray items = file["items"].toArray();
    for (int i = 0; i < items.size(); ++i)
        if (items[i].toObject()["kind"].toString() == QLatin1String(kind)) return i + 1;
    return 0;
}

} // namespace

Q_DECLARE_METATYPE(TEdit)
Q_DECLARE_METATYPE(TMake)
using TSnapshotEdit = std::function<void(TBenchSnapshot&)>;
Q_DECLARE_METATYPE(TSnapshotEdit)

class BenchFileTest : public QObject {
    Q_OBJECT

    TSoundRecorder sound;
    TMessageRecorder messages;
    TManualClock clock;
    QTemporaryDir folder;

    QString PathFor(const QString& name) const { return folder.filePath(name); }

    // A bench of the lab made and saved: its file's bytes, made once.
    QByteArray SavedBench(bool solutions) {
        QByteArray& bytes = saved[solutions ? 1 : 0];
        if (!bytes.isEmpty()) return bytes;
        auto form = LabWindows::Open(solutions);
        if (solutions)
            MakeSolutionsBench(*form, clock);
        else
            MakeDissolvingBench(*form, clock);
        const QString path = PathFor(QStringLiteral("made"));
        const QString problem = form->FileActions()->SaveTo(path);
        if (!problem.isEmpty()) qWarning() << problem;
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        bytes = file.readAll();
        return bytes;
    }
    QByteArray saved[2];

    // Opens the bytes as a file; the problem or empty.
    QString OpenBytes(TChildForm& form, const QByteArray& bytes) {
        const QString path = PathFor(QStringLiteral("opened"));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
        file.close();
        return form.FileActions()->OpenFrom(path);
    }

private slots:
    // Also while the data of a test is made, which pours on the same clock.
    void initTestCase() { UseTestServices(clock, sound, messages); }
    void cleanupTestCase() { UseDefaultServices(); }
    void init() {
        sound = TSoundRecorder();
        messages.Shown.clear();
    }

    void roundTrip_data() {
        QTest::addColumn<bool>("solutions");
        QTest::addColumn<TMake>("make");
        QTest::addColumn<QString>("working"); // what the opened bench must report doing
        const auto row = [](const char* name, bool solutions, const TMake& make, const char* working) {
            QTest::addRow("%s", name) << solutions << make << QString::fromLatin1(working);
        };
        row("solutions", true, MakeSolutionsBench, "stirring 1");
        row("dissolving", false, MakeDissolvingBench, "dissolving 1");
        // Pours stopped in the middle, a whole number of steps after their drop, so that the opened
        // vessel's first step falls when the saved one's does.
        row(
            "water into a beaker", true,
            [](TChildForm& form, TManualClock& clock) {
                TBenchItem* beaker = Add(form, "CMGlass250ml", 150, 120);
                Gestures::RightDragToPoint(*form.Bench(), Add(form, "CMWater", 10, 10),
                                           Gestures::Centre(beaker), false);
                clock.Advance(1000);
            },
            "timer 1");
        row(
            "salt into water on a balance", true,
            [](TChildForm& form, TManualClock& clock) {
                TBenchItem* beaker = Add(form, "CMGlass250ml", 150, 120);
                Gestures::RightDragToPoint(*form.Bench(), Add(form, "CMWater", 10, 10),
                                           Gestures::Centre(beaker), false);
                clock.Advance(2000);
                Gestures::LeftClick(*form.Bench(), beaker);
                Gestures::RightDragToPoint(*form.Bench(), beaker,
                                           Gestures::Centre(Add(form, "CMBalance", 150, 260)), false);
                Gestures::RightDragToPoint(*form.Bench(), Add(form, "CMSalt", 80, 10),
                                           Gestures::Centre(beaker), false);
                clock.Advance(700);
            },
            "timer 1");
        row(
            "a beaker into a cylinder", true,
            [](TChildForm& form, TManualClock& clock) {
                TBenchItem* beaker = Add(form, "CMGlass250ml", 150, 120);
                Gestures::RightDragToPoint(*form.Bench(), Add(form, "CMAlcohol", 10, 10),
                                           Gestures::Centre(beaker), false);
                clock.Advance(4000);
                Gestures::LeftClick(*form.Bench(), beaker);
                Gestures::RightDragToPoint(*form.Bench(), beaker,
                                           Gestures::Centre(Add(form, "CMCylinder", 330, 60)), false);
                clock.Advance(1000);
            },
            "busy 1");
        row(
            "water into a tube", false,
            [](TChildForm& form, TManualClock& clock) {
                TBenchItem* tube = Add(form, "CMTube", 150, 100);
                Gestures::RightDragToPoint(*form.Bench(), Add(form, "CMWater", 10, 10),
                                           Gestures::Centre(tube), false);
                clock.Advance(800);
            },
            "timer 1");
        row(
            "salt into water in a tube", false,
            [](TChildForm& form, TManualClock& clock) {
                TBenchItem* tube = Add(form, "CMTube", 150, 100);
                Gestures::RightDragToPoint(*form.Bench(), Add(form, "CMWater", 10, 10),
                                           Gestures::Centre(tube), false);
                clock.Advance(2000);
                Gestures::LeftClick(*form.Bench(), tube);
                Gestures::RightDragToPoint(*form.Bench(), Add(form, "CMNaCl", 80, 10), Gestures::Centre(tube),
                                           false);
                clock.Advance(500);
            },
            "dissolving 1");
        row(
            "a 10 ml cylinder filling and another pouring", false,
            [](TChildForm& form, TManualClock& clock) {
                TBenchItem* first = Add(form, "CMCylinder10ml", 330, 60);
                Gestures::RightDragToPoint(*form.Bench(), Add(form, "CMEthanol", 400, 10),
                                           Gestures::Centre(first), false);
                clock.Advance(1500);
                Gestures::LeftClick(*form.Bench(), first);
                TBenchItem* tube = Add(form, "CMTube", 150, 100);
                Gestures::RightDragToPoint(*form.Bench(), first, Gestures::Centre(tube), false);
                TBenchItem* second = Add(form, "CMCylinder10ml", 250, 60);
                Gestures::RightDragToPoint(*form.Bench(), Add(form, "CMWater", 10, 10),
                                           Gestures::Centre(second), false);
                clock.Advance(600);
            },
            "busy 1");
    }

    // Opened from a read-only file into a fresh window, the bench is the saved one field by field and
    // item by item, sounds as it did, and goes on to the same figures.
    void roundTrip() {
        QFETCH(bool, solutions);
        QFETCH(TMake, make);
        QFETCH(QString, working);
        auto saved = LabWindows::Open(solutions);
        make(*saved, clock);
        const QString playing = sound.Playing;
        const QString path = PathFor(QStringLiteral("bench-%1").arg(QTest::currentDataTag()));
        QCOMPARE(saved->FileActions()->SaveTo(path), QString());
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));

        auto opened = LabWindows::Open(solutions);
        QCOMPARE(opened->FileActions()->OpenFrom(path), QString());
        QCOMPARE(opened->FileActions()->Path(), path);
        QCOMPARE(Written(*opened), Written(*saved));
        QCOMPARE(BenchReports(*opened->Bench()), BenchReports(*saved->Bench()));
        QVERIFY(BenchReports(*opened->Bench()).contains(working));
        QCOMPARE(sound.Playing, playing);

        for (int i = 0; i < 30; ++i) {
            clock.Advance(100);
            QCOMPARE(Written(*opened), Written(*saved));
            QCOMPARE(BenchReports(*opened->Bench()), BenchReports(*saved->Bench()));
        }
        QVERIFY(messages.Shown.isEmpty());
    }

    // The view's scroll comes back with the bench.
    void view() {
        auto saved = LabWindows::Open(true);
        MakeSolutionsBench(*saved, clock);
        const QString path = PathFor(QStringLiteral("view"));
        QCOMPARE(saved->FileActions()->SaveTo(path), QString());
        auto opened = LabWindows::Open(true);
        QCOMPARE(opened->FileActions()->OpenFrom(path), QString());
        QCOMPARE(opened->Bench()->VisibleOrigin().x, 120);
    }

    // A bench reaching past the window on both sides opens scrolled where it was, however far.
    void viewPastBothEdges() {
        auto saved = LabWindows::Open(true);
        Add(*saved, "CMSugar", 900, 700);
        QCoreApplication::sendPostedEvents();
        saved->BenchView()->horizontalScrollBar()->setValue(
            saved->BenchView()->horizontalScrollBar()->maximum());
        saved->BenchView()->verticalScrollBar()->setValue(saved->BenchView()->verticalScrollBar()->maximum());
        const TPoint origin = saved->Bench()->VisibleOrigin();
        QVERIFY(origin.x > 0 && origin.y > 0);
        const QString path = PathFor(QStringLiteral("far"));
        QCOMPARE(saved->FileActions()->SaveTo(path), QString());
        auto opened = LabWindows::Open(true);
        QCOMPARE(opened->FileActions()->OpenFrom(path), QString());
        QCOMPARE(opened->Bench()->VisibleOrigin().x, origin.x);
        QCOMPARE(opened->Bench()->VisibleOrigin().y, origin.y);
    }

    // Telling two snapshots apart without writing them says what their bytes would say.
    void writtenAlike_data() {
        QTest::addColumn<TSnapshotEdit>("edit");
        const auto firstWith = [](TBenchSnapshot& s, auto field) -> TItemState& {
            return *std::find_if(s.Items.begin(), s.Items.end(),
                                 [&](const TItemState& item) { return !(item.*field).empty(); });
        };
        QTest::addRow("the same") << TSnapshotEdit([](TBenchSnapshot&) {});
        QTest::addRow("a place") << TSnapshotEdit([](TBenchSnapshot& s) { ++s.Items.back().Place.x; });
        QTest::addRow("a rest place") << TSnapshotEdit([](TBenchSnapshot& s) { ++s.Items.front().Rest.y; });
        QTest::addRow("an item fewer") << TSnapshotEdit([](TBenchSnapshot& s) { s.Items.pop_back(); });
        QTest::addRow("a quantity by its last bit") << TSnapshotEdit([=](TBenchSnapshot& s) {
            long double& q = firstWith(s, &TItemState::Quantities).Quantities.begin()->second;
            q = std::nextafter(q, 1e9L);
        });
        QTest::addRow("zero and negative zero") << TSnapshotEdit([=](TBenchSnapshot& s) {
            for (TItemState& item : s.Items)
                for (auto& [name, q] : item.Quantities)
                    if (q == 0) q = -0.0L;
        });
        QTest::addRow("a value") << TSnapshotEdit(
            [=](TBenchSnapshot& s) { ++firstWith(s, &TItemState::Values).Values.begin()->second; });
        QTest::addRow("a link") << TSnapshotEdit(
            [=](TBenchSnapshot& s) { ++firstWith(s, &TItemState::Links).Links.begin()->second; });
        QTest::addRow("the view") << TSnapshotEdit([](TBenchSnapshot& s) { s.Origin.x += 5; });
    }
    void writtenAlike() {
        QFETCH(TSnapshotEdit, edit);
        auto form = LabWindows::Open(true);
        MakeSolutionsBench(*form, clock);
        const TBenchSnapshot taken = TakeSnapshot(*form->Bench(), TLab::Solutions, 1);
        TBenchSnapshot edited = taken;
        edit(edited);
        QCOMPARE(WrittenAlike(taken, edited), WriteBenchFile(taken) == WriteBenchFile(edited));
    }

    // What cannot be written leaves a message, the old file whole and the path as it was.
    void saveRefusal() {
        auto form = LabWindows::Open(true);
        const QString path = PathFor(QStringLiteral("kept"));
        QCOMPARE(form->FileActions()->SaveTo(path), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        Add(*form, "CMGlass250ml", 150, 120);
        QVERIFY(form->FileActions()
                    ->SaveTo(PathFor(QStringLiteral("no/such/folder")))
                    .contains("δεν αποθηκεύτηκε"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QCOMPARE(form->FileActions()->Path(), path);
    }

    void badFile_data() {
        QTest::addColumn<bool>("solutions");
        QTest::addColumn<TEdit>("edit");
        QTest::addColumn<QByteArray>("bytes"); // instead of the edited file, when not empty
        QTest::addColumn<QString>("message");
        const TEdit none = [](QJsonObject&) {};
        const QByteArray asIs;
        const auto row = [&](const char* name, const TEdit& edit, const char* message,
                             bool solutions = true) {
            QTest::addRow("%s", name) << solutions << edit << asIs << QString::fromUtf8(message);
        };
        const auto bytes = [&](const char* name, const QByteArray& b, const char* message) {
            QTest::addRow("%s", name) << true << none << b << QString::fromUtf8(message);
        };
        bytes("empty", "", "δεν είναι JSON ή είναι κομμένο (γραμμή 1)");
        bytes("not JSON", "{\n\"format\": labs\n}", "δεν είναι JSON ή είναι κομμένο (γραμμή 2)");
        bytes("truncated", SavedBench(true).left(900), "κομμένο");
        bytes("an array", "[]", "δεν είναι αρχείο πάγκου");
        bytes("too large", QByteArray(BenchFile::MaxBytes + 1, ' '), "μεγαλύτερο από 10 MB");
        bytes("the other lab's", SavedBench(false), "πάγκος του άλλου εργαστηρίου");
        row(
            "another format", [](QJsonObject& f) { f["format"] = "notes"; }, "δεν είναι αρχείο πάγκου");
        row(
            "a newer version", [](QJsonObject& f) { f["version"] = 2; }, "νεότερη έκδοση");
        row(
            "version 0", [](QJsonObject& f) { f["version"] = 0; }, "«version»");
        row(
            "an unknown lab", [](QJsonObject& f) { f["lab"] = "physics"; }, "«lab»");
        row(
            "zoom 9",
            [](QJsonObject& f) {
                f["view"] = QJsonObject{{"left", 0}, {"top", 0}, {"zoom", 9}};
            },
            "«view»");
        row(
            "items not a list", [](QJsonObject& f) { f["items"] = 3; }, "«items»");
        row(
            "too many items",
            [](QJsonObject& f) {
                QJsonArray items;
                for (int i = 0; i <= BenchFile::MaxItems; ++i)
                    items.append(f["items"].toArray().first());
                f["items"] = items;
            },
            "1001 αντικείμενα");
        row("an unknown hint", SetField("Glass250ml", "texts", "hint", "x"), "άγνωστο κείμενο υπόδειξης");
        row(
            "a kind nobody makes",
            [](QJsonObject& f) {
                QJsonArray items = f["items"].toArray();
                QJsonObject item = items[0].toObject();
                item["kind"] = "Flask";
                items[0] = item;
                f["items"] = items;
            },
            "αντικείμενο 1 (Flask): άγνωστο είδος");
        row(
            "the other lab's kind",
            [](QJsonObject& f) {
                QJsonArray items = f["items"].toArray();
                QJsonObject item = items[0].toObject();
                item["kind"] = "Tube";
                items[0] = item;
                f["items"] = items;
            },
            "(Tube): δεν υπάρχει σε αυτό το εργαστήριο");
        row("a negative volume", SetField("Glass250ml", "quantities", "total", "-1"), "«quantities.total»");
        row("NaN", SetField("Glass250ml", "quantities", "mass", "nan"), "«quantities.mass»");
        row("infinite", SetField("WaterBottle", "quantities", "amount", "inf"), "«quantities.amount»");
        row("a number not as text", SetField("Glass250ml", "quantities", "liquid", 5), "«quantities.liquid»");
        row("a comma", SetField("Glass250ml", "quantities", "liquid", "5,5"), "«quantities.liquid»");
        row("over a bottle's capacity", SetField("WaterBottle", "quantities", "amount", "251"), "χωράει");
        row("over the beaker's capacity", SetField("Glass250ml", "quantities", "total", "251"), "χωράει");
        row("total not liquid and undissolved", SetField("Glass250ml", "quantities", "liquid", "20"),
            "υγρό συν το αδιάλυτο");
        row("more ethanol than liquid", SetField("Cylinder100ml", "quantities", "ethanol", "99"),
            "περισσότερη αιθανόλη");
        row("undissolved in a cylinder", SetField("Cylinder100ml", "quantities", "undissolved", "1"),
            "υγρό συν το αδιάλυτο");
        row("a mass that does not add up", SetField("Glass250ml", "quantities", "mass", "100"), "μάζα");
        row("an unknown code", SetField("Glass250ml", "values", "code", 99), "κωδικός");
        row("an unknown mode", SetField("Cylinder100ml", "values", "mode", 3), "τρόπος");
        row("a switch at 2", SetField("Balance", "values", "switchedOn", 2), "τιμή έξω");
        row("a missing field", SetField("Glass250ml", "quantities", "mass", QJsonValue::Undefined),
            "λείπει το πεδίο «mass»");
        row("a field too many", SetField("Rod", "values", "speed", 3), "άγνωστο πεδίο «speed»");
        row("a link to nothing", SetField("Glass250ml", "links", "rod", 99), "«links.rod»");
        row(
            "a link to itself",
            [](QJsonObject& f) { SetField("Glass250ml", "links", "rod", NumberOf(f, "Glass250ml"))(f); },
            "«links.rod»");
        row(
            "a link to the wrong kind",
            [](QJsonObject& f) { SetField("Glass250ml", "links", "rod", NumberOf(f, "Balance"))(f); },
            "δεν μπαίνει σε αυτό");
        row(
            "two vessels, one probe",
            [](QJsonObject& f) {
                SetField("Cylinder100ml", "links", "pycnometer", NumberOf(f, "Pycnometer"))(f);
            },
            "το κρατά ήδη άλλο");
        row(
            "no waste bin",
            [](QJsonObject& f) {
                QJsonArray items = f["items"].toArray();
                QJsonArray kept;
                for (const QJsonValue& item : items)
                    if (item.toObject()["kind"].toString() == "Rod" ||
                        item.toObject()["kind"].toString() == "WaterBottle")
                        kept.append(item);
                f["items"] = kept;
            },
            "ακριβώς έναν κάδο");
        row("a tube over its capacity", SetField("Tube", "quantities", "total", "31"), "χωράει", false);
        row("a tube with more undissolved than put in", SetField("Tube", "quantities", "solidAdded", "0"),
            "περισσότερο αδιάλυτο", false);
        row("a 10 ml cylinder of salt", SetField("Cylinder10ml", "values", "code", 4), "κωδικός", false);
        row("a 10 ml cylinder's odd step", SetField("Cylinder10ml", "quantities", "step", "0.3"), "βήμα",
            false);
    }

    // Each bad file gets its one message, and the bench shown stays the same bench, untouched.
    void badFile() {
        QFETCH(bool, solutions);
        QFETCH(TEdit, edit);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        if (bytes.isNull()) {
            QJsonObject file = QJsonDocument::fromJson(SavedBench(solutions)).object();
            edit(file);
            bytes = QJsonDocument(file).toJson();
        }
        auto form = LabWindows::Open(solutions);
        if (solutions)
            MakeSolutionsBench(*form, clock);
        else
            MakeDissolvingBench(*form, clock);
        const TBench* bench = form->Bench();
        const QByteArray before = Written(*form);
        const QString problem = OpenBytes(*form, bytes);
        QVERIFY2(problem.contains(message), qPrintable(problem));
        QVERIFY(problem.startsWith(QStringLiteral("Το αρχείο")));
        QCOMPARE(form->Bench(), bench);
        QCOMPARE(Written(*form), before);
        QVERIFY(form->FileActions()->Path().isEmpty());
    }

    // Valid files with bytes changed, cut short or figures replaced: each is refused with a message and
    // leaves the bench as it was, or opens a bench that keeps every rule the random use test checks.
    void mutatedFiles_data() {
        QTest::addColumn<bool>("solutions");
        QTest::addRow("solutions") << true;
        QTest::addRow("dissolving") << false;
    }
    void mutatedFiles() {
        QFETCH(bool, solutions);
        const QByteArray valid = SavedBench(solutions);
#ifdef LABS_SANITIZED_BUILD
        constexpr int DefaultFiles = 50;
#else
        constexpr int DefaultFiles = 150;
#endif
        const int files = qEnvironmentVariableIntValue("LABS_FUZZ_FILES") > 0
                              ? qEnvironmentVariableIntValue("LABS_FUZZ_FILES")
                              : DefaultFiles;
        const quint32 seed = static_cast<quint32>(qEnvironmentVariableIntValue("LABS_FUZZ_SEED"));
        QRandomGenerator random(seed);
        const char* figures[] = {"0",   "-0",  "1",   "2",   "4",   "8",     "-1",    "1e4000",
                                 "nan", "inf", "250", "0.5", "7.5", "99999", "1e-30", "x"};
        auto form = LabWindows::Open(solutions);
        int accepted = 0;
        for (int i = 0; i < files; ++i) {
            QByteArray bytes = valid;
            const int changes = 1 + random.bounded(2);
            for (int c = 0; c < changes; ++c) {
                const int at = random.bounded(bytes.size());
                // Mostly figures, which a reader most easily lets through wrong.
                switch (random.bounded(10)) {
                case 0:
                    bytes[at] = static_cast<char>(random.bounded(256));
                    break;
                case 1:
                    bytes.truncate(at);
                    break;
                case 2:
                    bytes.insert(at, bytes.mid(random.bounded(bytes.size()), random.bounded(40)));
                    break;
                default: {
                    // A figure of the file, between its quotes or as it stands, made another.
                    const int start = bytes.indexOf(": ", at);
                    const int end = start < 0 ? -1 : bytes.indexOf('\n', start);
                    if (end > start + 2) {
                        QByteArray figure = figures[random.bounded(int(std::size(figures)))];
                        if (bytes[start + 2] == '"') figure = '"' + figure + '"';
                        if (bytes[end - 1] == ',') figure += ',';
                        bytes.replace(start + 2, end - start - 2, figure);
                    }
                    break;
                }
                }
                if (bytes.isEmpty()) break;
            }
            const QByteArray before = Written(*form);
            const std::size_t entries = form->Notebook().Entries().size();
            const QString problem = OpenBytes(*form, bytes);
            if (!problem.isEmpty()) {
                QVERIFY(problem.startsWith(QStringLiteral("Το αρχείο")));
                QCOMPARE(Written(*form), before);
                QCOMPARE(form->Notebook().Entries().size(), entries);
                continue;
            }
            ++accepted;
            // What the file holds is all there is, and stays so while it pours: right after it opens and
            // once it has run a while.
            TMatterLedger ledger;
            for (const TReportedItem& item : ReportAll(*form->Bench()))
                for (std::size_t code = 0; code < ledger.Issued.size(); ++code)
                    ledger.Issued[code] += item.Report.Grams[code];
            for (int run = 0; run < 2; ++run) {
                const std::vector<TReportedItem> reports = ReportAll(*form->Bench());
                TServicesSeen services;
                services.RunningTimers = clock.RunningTimers();
                services.SoundPlaying = !sound.Playing.isEmpty();
                const std::string broken = CheckBench(*form->Bench(), reports, ledger, services);
                QVERIFY2(broken.empty(),
                         qPrintable(QStringLiteral("file %1: %2").arg(i).arg(broken.c_str())));
                clock.Advance(500);
            }
        }
        QVERIFY(messages.Shown.isEmpty());
        qInfo("%d of %d mutated files opened", accepted, files);
    }
};

QTEST_MAIN(BenchFileTest)
#include "BenchFileTest.moc"
