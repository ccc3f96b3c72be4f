// The beaker on a bench, driven by mouse gestures and the manual clock: pouring from bottles, boxes and
// another beaker, the sounds and modes, the working position and the return, the refusals, the missing
// timer, the pycnometer, rod and balance, the waste bin and the density message.
#include "Glass250mlTestBench.h"

#include "platform/Bench.h"
#include "platform/Pictures.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

bool Near(long double a, long double b) {
    return std::fabs(a - b) < 1e-9L;
}

} // namespace

class Glass250mlTransferTest : public QObject {
    Q_OBJECT

private slots:
    void menuEntryMakesAnEmptyBeaker() {
        TBeakerBench b;
        TGlass250ml* beaker = b.Beaker(1, 1);
        QVERIFY(beaker);
        QVERIFY(beaker->PicturesLoaded());
        QCOMPARE(beaker->Width(), 85);
        QCOMPARE(beaker->Height(), 96);
        QCOMPARE(int(beaker->Contents().Code()), 0);
        QCOMPARE(int(beaker->TransferMode()), 0);
        QVERIFY(!beaker->ShowHint());
        QVERIFY(b.messages.Shown.isEmpty());
    }

    // The road of one transfer: the bottle lies over the beaker's mouth, half a millilitre a tick, and a
    // click on the beaker stops it at once and sends the bottle back to where its drag began.
    void waterBottleIntoEmptyBeaker() {
        TBeakerBench b;
        TGlass250ml* beaker = b.Beaker(300, 300);
        TReagentContainer* bottle = b.Water(40, 20);
        b.RightDrag(bottle, beaker);

        QCOMPARE(beaker->Partner(), bottle);
        QCOMPARE(bottle->PourTarget(), beaker);
        QCOMPARE(int(beaker->Contents().Code()), 1);
        QCOMPARE(int(beaker->TransferMode()), 2);
        QCOMPARE(b.sound.Playing, QStringLiteral("pourliq.wav"));
        QCOMPARE(bottle->Working(), 1);
        QCOMPARE(bottle->Left(), beaker->Left() + 37);
        QCOMPARE(bottle->Top() + bottle->Height(), beaker->Top() - 1);

        b.Ticks(1);
        QCOMPARE(double(beaker->Contents().Total()), 0.5);
        QCOMPARE(double(bottle->Amount()), 249.5);
        QCOMPARE(beaker->Hint(), QStringLiteral("Νερό"));
        QVERIFY(beaker->ShowHint());
        b.Ticks(199);
        QCOMPARE(double(beaker->Contents().Total()), 100.0);
        QCOMPARE(double(beaker->Contents().Mass()), 200.0);

        b.LeftClick(beaker);
        QVERIFY(!beaker->Partner());
        QVERIFY(!bottle->PourTarget());
        QCOMPARE(bottle->Working(), 0);
        QCOMPARE(bottle->Left(), 40);
        QCOMPARE(bottle->Top(), 20);
        QCOMPARE(b.sound.Playing, QString());
        QCOMPARE(b.clock.RunningTimers(), 0);
        QCOMPARE(beaker->Left(), 300); // the click stopped the pouring and started no move
        b.Ticks(10);
        QCOMPARE(double(beaker->Contents().Total()), 100.0);
        QCOMPARE(double(bottle->Amount()), 150.0);
        QCOMPARE(int(beaker->TransferMode()), 2);
    }

    // A beaker filled to the brim ends the transfer itself on the tick that finds no room: the bottle
    // returns, the timer and sound stop, the mode stays, and the full beaker refuses even a rod.
    void fillingUpEndsTheTransfer() {
        TBeakerBench b;
        TGlass250ml* beaker = b.Beaker(300, 300);
        TReagentContainer* bottle = b.Water(40, 20);
        b.RightDrag(bottle, beaker);
        b.Ticks(500);
        QCOMPARE(double(beaker->Contents().Total()), 250.0);
        QCOMPARE(beaker->Partner(), bottle);
        b.Ticks(1);
        QVERIFY(!beaker->Partner());
        QCOMPARE(bottle->Working(), 0);
        QCOMPARE(bottle->Left(), 40);
        QCOMPARE(b.clock.RunningTimers(), 0);
        QCOMPARE(LastSound(b.sound), QStringLiteral("stop"));
        QCOMPARE(int(beaker->TransferMode()), 2);

        TReagentContainer* another = b.Water(600, 20);
        TRodDouble rod(&b.bench);
        QVERIFY(!beaker->CanAccept(another));
        QVERIFY(!beaker->CanAccept(&rod));
    }

    // What a drop makes of the beaker's contents and which sound then loops, by source and contents.
    void dropSetsModeAndSound_data() {
        QTest::addColumn<QString>("contents");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("sound");
        const QString liquid = QStringLiteral("pourliq.wav");
        const QString solid = QStringLiteral("poursol.wav");
        QTest::addRow("water into empty") << ""
                                          << "water" << 1 << 2 << liquid;
        QTest::addRow("ethanol into water") << "water"
                                            << "ethanol" << 12 << 2 << liquid;
        QTest::addRow("salt into empty") << ""
                                         << "salt" << 4 << 1 << solid;
        QTest::addRow("salt into water") << "water"
                                         << "salt" << 8 << 7 << solid;
        QTest::addRow("water onto salt") << "salt"
                                         << "water" << 8 << 7 << liquid;
        QTest::addRow("sugar into ethanol") << "ethanol"
                                            << "sugar" << 14 << 7 << solid;
        QTest::addRow("beaker of water into empty") << ""
                                                    << "beaker" << 1 << 2 << liquid;
    }
    void dropSetsModeAndSound() {
        QFETCH(QString, contents);
        QFETCH(QString, source);
        QFETCH(int, code);
        QFETCH(int, mode);
        QFETCH(QString, sound);
        TBeakerBench b;
        TGlass250ml* beaker = b.Beaker(300, 300);
        const auto make = [&b](const QString& name) -> TBenchItem* {
            if (name == QLatin1String("water")) return b.Water(40, 20);
            if (name == QLatin1String("ethanol")) return b.Ethanol(40, 20);
            if (name == QLatin1String("salt")) return b.Salt(40, 20);
            if (name == QLatin1String("sugar")) return b.Sugar(40, 20);
            TGlass250ml* other = b.Beaker(600, 300);
            b.Pour(b.Water(600, 20), other, 20);
            return other;
        };
        if (!contents.isEmpty()) b.Pour(make(contents), beaker, 20);
        b.RightDrag(make(source), beaker);
        QVERIFY(beaker->Partner());
        QCOMPARE(int(beaker->Contents().Code()), code);
        QCOMPARE(int(beaker->TransferMode()), mode);
        QCOMPARE(b.sound.Playing, sound);
    }

    // Salt tipped into water dissolves as it arrives; once the click has stopped it nothing more comes.
    void saltIntoWater() {
        TBeakerBench b;
        TGlass250ml* beaker = b.Beaker(300, 300);
        b.Pour(b.Water(40, 20), beaker, 200);
        TReagentContainer* box = b.Salt(40, 400);
        b.RightDrag(box, beaker);
        QCOMPARE(box->Working(), 1);
        QCOMPARE(box->Left(), beaker->Left() + 37);
        QCOMPARE(box->Top() + box->Height(), beaker->Top() - 1);
        b.Ticks(10);
        QVERIFY(Near(beaker->Contents().Solid(), 0.1L));
        QCOMPARE(double(beaker->Contents().Undissolved()), 0.0);
        QVERIFY(Near(beaker->Contents().Total(), 100));
        QVERIFY(beaker->Contents().Concentration() > 0);

        b.LeftClick(beaker);
        QCOMPARE(box->Working(), 0);
        QCOMPARE(box->Left(), 40);
        QCOMPARE(b.clock.RunningTimers(), 0);
        const long double solid = beaker->Contents().Solid();
        const long double mass = beaker->Contents().Mass();
        b.Ticks(10);
        QCOMPARE(double(beaker->Contents().Solid()), double(solid));
        QCOMPARE(double(beaker->Contents().Mass()), double(mass));
        QVERIFY(Near(box->Amount(), 60 - solid));
    }

    // A beaker of salt water over undissolved salt poured into an empty one: it lies in its working
    // picture over the target, the liquid goes first, then the sound turns to the solid's and the dry
    // salt follows, and at the end it stands upright and empty where its drag began.
    void beakerWithUndissolvedSaltIntoEmptyBeaker() {
        TBeakerBench b;
        TGlass250ml* source = b.Beaker(500, 300);
        b.Pour(b.Water(40, 20), source, 20);  // 10 ml of water
        b.Pour(b.Salt(40, 400), source, 300); // 3 ml of salt, 1.6667 ml of it dissolved
        b.LeftDrag(source, 20, 10);
        QCOMPARE(source->Left(), 520);
        QVERIFY(Near(source->Contents().Undissolved(), 3 - 3.6L / 2.16L));
        TGlass250ml* target = b.Beaker(200, 300);

        b.RightDrag(source, target);
        QCOMPARE(target->Partner(), source);
        QCOMPARE(source->Partner(), target);
        QCOMPARE(source->Working(), 1);
        QCOMPARE(source->Width(), 110);
        QCOMPARE(source->Height(), 100);
        QCOMPARE(source->Left(), target->Left() + 37);
        QCOMPARE(source->Top(), target->Top() - 101);
        QCOMPARE(int(source->TransferMode()), 8);
        QCOMPARE(int(target->TransferMode()), 7);
        QCOMPARE(int(target->Contents().Code()), 8);
        QCOMPARE(b.sound.Playing, QStringLiteral("pourliq.wav"));

        // Neither end of a running transfer can be dragged away, into the bin or anywhere.
        TWastesBox* bin = b.Bin(20, 550);
        b.RightDrag(source, bin);
        b.RightDrag(target, bin);
        QVERIFY(OnBench(b.bench, source));
        QVERIFY(OnBench(b.bench, target));
        QVERIFY(b.bench.FocusRects().empty());

        b.Ticks(1);
        const int frame = source->StreamFrame();
        b.Ticks(1);
        QCOMPARE(source->StreamFrame(), 3 - frame);
        b.Ticks(17);
        QCOMPARE(double(source->Contents().Liquid()), 0.5);
        QCOMPARE(b.sound.Playing, QStringLiteral("pourliq.wav"));

        b.Ticks(1); // the last of the liquid: the source is dry salt now
        QCOMPARE(double(source->Contents().Liquid()), 0.0);
        QCOMPARE(int(source->Contents().Code()), 4);
        QCOMPARE(int(source->TransferMode()), 4);
        QCOMPARE(b.sound.Log.mid(b.sound.Log.size() - 2),
                 QStringList({QStringLiteral("play pourliq.wav"), QStringLiteral("play poursol.wav")}));
        QCOMPARE(target->Partner(), source);

        b.Ticks(6);
        QCOMPARE(source->Working(), 1);
        b.Ticks(1);
        QVERIFY(!target->Partner());
        QVERIFY(!source->Partner());
        QCOMPARE(source->Working(), 0);
        QCOMPARE(source->Width(), 85);
        QCOMPARE(source->Left(), 520);
        QCOMPARE(source->Top(), 310);
        QCOMPARE(int(source->TransferMode()), 0);
        QCOMPARE(int(source->Contents().Code()), 0);
        QCOMPARE(double(source->Contents().Total()), 0.0);
        QCOMPARE(double(source->Contents().Mass()), 100.0);
        QVERIFY(!source->ShowHint());
        QVERIFY(Near(target->Contents().Total(), 10 + 3 - 3.6L / 2.16L));
        QCOMPARE(int(target->TransferMode()), 7);
        QCOMPARE(b.clock.RunningTimers(), 0);
        QCOMPARE(b.sound.Playing, QString());
    }

    // Interrupted while it lies pouring, a source beaker stands up again and shows its liquid by its
    // state, with nothing left of the lying beaker's fan rows and stream.
    void interruptedSourceBeakerDrawsUpright() {
        TBeakerBench b;
        TGlass250ml* source = b.Beaker(500, 300);
        b.Pour(b.Water(40, 20), source, 220); // 110 ml
        TGlass250ml* target = b.Beaker(200, 300);
        b.RightDrag(source, target);
        b.Ticks(20); // 100 ml left: 30 rows, the surface at y 61
        b.LeftClick(target);
        QCOMPARE(source->Working(), 0);
        QCOMPARE(int(source->TransferMode()), 0);
        QCOMPARE(source->Left(), 500);
        QCOMPARE(SurfacePixel(source, 50, 61), clBlack);
        QCOMPARE(SurfacePixel(source, 50, 60), clWhite);
        QCOMPARE(SurfacePixel(source, 60, 57), clWhite);
        QCOMPARE(SurfacePixel(source, 14, 71), clWhite);
        QCOMPARE(b.clock.RunningTimers(), 0);
    }

    // Sources and pairs the beaker must refuse, each on a beaker that would otherwise take a bottle.
    void refusals() {
        TBeakerBench b;
        TGlass250ml* beaker = b.Beaker(300, 300);
        QVERIFY(!beaker->CanAccept(beaker));

        TReagentContainer* empty = b.Water(40, 20);
        empty->SetAmount(0);
        QVERIFY(!beaker->CanAccept(empty));

        TGlass250ml* other = b.Beaker(600, 300);
        TReagentContainer* busy = b.Water(600, 20);
        b.RightDrag(busy, other);
        QCOMPARE(busy->PourTarget(), other);
        QVERIFY(!beaker->CanAccept(busy));
        b.Ticks(10);
        QVERIFY(!beaker->CanAccept(other)); // it is receiving
        b.LeftClick(other);
        QVERIFY(beaker->CanAccept(other));

        // Salt water takes no sugar and no ethanol.
        b.Pour(b.Salt(40, 400), other, 10);
        QCOMPARE(int(other->Contents().Code()), 8);
        QVERIFY(!other->CanAccept(b.Sugar(40, 500)));
        QVERIFY(!other->CanAccept(b.Ethanol(200, 20)));

        // A beaker with a pycnometer in it is no source.
        TProbeDouble probe(&b.bench);
        b.Place(&probe, 800, 20);
        b.RightDrag(&probe, other);
        QCOMPARE(other->Pycnometer(), &probe);
        QVERIFY(!beaker->CanAccept(other));

        // Dropped anyway, a refused source stays where it was.
        b.Pour(b.Water(200, 20), beaker, 1);
        b.Pour(b.Salt(200, 400), beaker, 1);
        QCOMPARE(int(beaker->Contents().Code()), 8);
        TReagentContainer* ethanol = b.Ethanol(400, 500);
        b.RightDrag(ethanol, beaker);
        QVERIFY(!beaker->Partner());
        QCOMPARE(ethanol->Left(), 400);
        QCOMPARE(ethanol->Working(), 0);
        QVERIFY(!ethanol->PourTarget());
    }

    // The pycnometer wants liquid, the rod anything at all; neither goes into an empty beaker, and a
    // second one of either is refused.
    void pycnometerAndRodConditions() {
        TBeakerBench b;
        TGlass250ml* beaker = b.Beaker(300, 300);
        TProbeDouble probe(&b.bench);
        TRodDouble rod(&b.bench);
        QVERIFY(!beaker->CanAccept(&probe));
        QVERIFY(!beaker->CanAccept(&rod));
        b.Pour(b.Salt(40, 400), beaker, 100); // 1 ml of dry salt
        QVERIFY(!beaker->CanAccept(&probe));
        QVERIFY(beaker->CanAccept(&rod));
        b.Pour(b.Water(40, 20), beaker, 10);
        QVERIFY(beaker->CanAccept(&probe));

        TProbeDouble second(&b.bench);
        TGlass250ml* other = b.Beaker(600, 300);
        b.Pour(b.Water(40, 20), other, 10);
        probe.SetVessel(other);
        QVERIFY(!beaker->CanAccept(&probe)); // it stands in another vessel
        probe.SetVessel(nullptr);
        b.Place(&probe, 800, 20);
        b.RightDrag(&probe, beaker);
        QVERIFY(!beaker->CanAccept(&second));
    }

    // Standing in the beaker: placed on its bottom, sent behind it, told the concentration (the
    // pycnometer) or to stir (the rod); the pycnometer's reading follows every tick.
    void pycnometerAndRodStandInside() {
        TBeakerBench b;
        TGlass250ml* beaker = b.Beaker(300, 300);
        b.Pour(b.Water(40, 20), beaker, 20);
        TProbeDouble probe(&b.bench);
        TRodDouble rod(&b.bench);
        b.Place(&probe, 700, 20);
        b.Place(&rod, 800, 20);
        b.RightDrag(&probe, beaker);
        b.RightDrag(&rod, beaker);

        QCOMPARE(beaker->Pycnometer(), &probe);
        QCOMPARE(beaker->Rod(), &rod);
        QCOMPARE(probe.Vessel(), beaker);
        QCOMPARE(rod.Vessel(), beaker);
        QCOMPARE(probe.Left(), 300 + (85 - 32) / 2);
        QCOMPARE(probe.Top(), 300 + 96 - 200 - 5);
        QCOMPARE(rod.Left(), 300 + (85 - 7) / 2 + 12);
        QCOMPARE(rod.Top(), 300 + 96 - 250 - 5);
        QCOMPARE(rod.StirOns, 1);
        QCOMPARE(b.bench.Controls()[0], &rod);
        QCOMPARE(b.bench.Controls()[1], &probe);
        QCOMPARE(probe.Values.size(), std::size_t(1));
        QCOMPARE(double(probe.Values.back()), 0.0);
        QVERIFY(!beaker->Partner());

        b.RightDrag(b.Salt(40, 400), beaker);
        b.Ticks(3);
        QVERIFY(probe.Values.size() >= 4);
        QCOMPARE(double(probe.Values.back()), double(beaker->Contents().Concentration()));
        QVERIFY(probe.Values.back() > 0);
    }

    // One left click releases one thing, balance before pycnometer before rod; only then does it move.
    // On the balance the beaker cannot be right-dragged, and its mass is pushed every tick.
    void leftClickPrecedence() {
        TBeakerBench b;
        TGlass250ml* beaker = b.Beaker(300, 300);
        b.Pour(b.Water(40, 20), beaker, 20);
        TProbeDouble probe(&b.bench);
        TRodDouble rod(&b.bench);
        b.Place(&probe, 700, 20);
        b.Place(&rod, 800, 20);
        b.RightDrag(&probe, beaker);
        b.RightDrag(&rod, beaker);
        TBalanceDouble balance(&b.bench);
        b.Place(&balance, 600, 500);
        b.RightClick(beaker); // saves the rest position (300, 300)
        beaker->SetBalance(&balance);
        beaker->SetBounds(610, 409, beaker->Width(), beaker->Height());

        b.RightDrag(beaker, b.Bin(20, 600));
        QVERIFY(!b.bench.Dragging());
        QVERIFY(OnBench(b.bench, beaker));

        b.RightDrag(b.Water(40, 20), beaker);
        b.Ticks(2);
        QCOMPARE(balance.Masses.size(), std::size_t(2));
        QCOMPARE(double(balance.Masses.back()), double(beaker->Contents().Mass()));
        b.LeftClick(beaker); // stops the pouring first
        QVERIFY(!beaker->Partner());
        QCOMPARE(beaker->Balance(), &balance);

        b.LeftClick(beaker);
        QVERIFY(!beaker->Balance());
        QCOMPARE(balance.Returns, 1);
        QCOMPARE(beaker->Left(), 300);
        QCOMPARE(probe.Left(), 300 + (85 - 32) / 2);
        QCOMPARE(rod.Left(), 300 + (85 - 7) / 2 + 12);
        QCOMPARE(beaker->Pycnometer(), &probe);

        b.LeftClick(beaker);
        QVERIFY(!beaker->Pycnometer());
        QCOMPARE(probe.Returns, 1);
        QCOMPARE(beaker->Rod(), &rod);

        b.LeftClick(beaker);
        QVERIFY(!beaker->Rod());
        QCOMPARE(rod.Returns, 1);
        QCOMPARE(beaker->Left(), 300);

        b.LeftDrag(beaker, 30, 40);
        QCOMPARE(beaker->Left(), 330);
        QCOMPARE(beaker->Top(), 340);
        QCOMPARE(beaker->RestLeft, 330);
        QCOMPARE(beaker->RestTop, 340);
    }

    // A return message that reaches the beaker while a source pours in (a balance letting it go after
    // sending the source back) ends the transfer for good: no timer is left ticking, no sound plays.
    void returnMessageStopsTheTimer() {
        TBeakerBench b;
        TGlass250ml* beaker = b.Beaker(300, 300);
        TReagentContainer* bottle = b.Water(40, 20);
        b.RightDrag(bottle, beaker);
        b.Ticks(2);
        QCOMPARE(b.clock.RunningTimers(), 1);
        bottle->Perform(WM_USER);
        beaker->Perform(WM_USER);
        QVERIFY(!beaker->Partner());
        QCOMPARE(b.clock.RunningTimers(), 0);
        QVERIFY(b.sound.Playing.isEmpty());
        b.Ticks(3);
        QCOMPARE(double(beaker->Contents().Total()), 1.0);
    }

    // Thrown into the waste bin, the beaker takes the pycnometer and the rod standing in it along.
    void thrownAwayWithWhatStandsInIt() {
        TBeakerBench b;
        TGlass250ml* beaker = b.Beaker(300, 300);
        b.Pour(b.Water(40, 20), beaker, 20);
        auto* probe = b.Place(new TProbeDouble(&b.bench), 700, 20);
        auto* rod = b.Place(new TRodDouble(&b.bench), 800, 20);
        b.RightDrag(probe, beaker);
        b.RightDrag(rod, beaker);
        b.RightDrag(beaker, b.Bin(20, 550));
        QVERIFY(!OnBench(b.bench, beaker));
        QVERIFY(!OnBench(b.bench, probe));
        QVERIFY(!OnBench(b.bench, rod));
    }

    // Without a timer the drop still tilts the source over the beaker, but nothing moves until the click
    // sends it back.
    void timerRefused() {
        TBeakerBench b;
        b.clock.RefuseTimers = true;
        TGlass250ml* beaker = b.Beaker(300, 300);
        TReagentContainer* bottle = b.Water(40, 20);
        b.RightDrag(bottle, beaker);
        QCOMPARE(b.messages.Shown, QStringList({QStringLiteral("No more Timers")}));
        QCOMPARE(bottle->Working(), 1);
        b.Ticks(10);
        QCOMPARE(double(beaker->Contents().Total()), 0.0);
        QCOMPARE(double(bottle->Amount()), 250.0);
        QCOMPARE(b.sound.Playing, QStringLiteral("pourliq.wav"));
        b.LeftClick(beaker);
        QCOMPARE(bottle->Working(), 0);
        QCOMPARE(bottle->Left(), 40);
        QVERIFY(!beaker->Partner());
        // Nothing pours any more, so nothing sounds.
        QCOMPARE(b.sound.Playing, QString());
    }

    // A message box shown while the source goes back runs the event loop, and so the clock: the transfer
    // is already over by then, so no more material moves.
    void messageBoxAtTheEndOfATransferMovesNothingMore() {
        TBeakerBench b;
        struct TTickingMessages : TMessageService {
            TManualClock* clock = nullptr;
            QStringList shown;
            void Show(const QString& text) override {
                shown << text;
                clock->Advance(300);
            }
        } messages;
        messages.clock = &b.clock;
        TGlass250ml* beaker = b.Beaker(300, 300);
        TReagentContainer* bottle = b.Water(40, 20);
        b.RightDrag(bottle, beaker);
        b.Ticks(4);
        SetMessageService(&messages);
        Pictures::SetHidden({QStringLiteral("waterbottle_up7")});
        b.LeftClick(beaker);
        Pictures::SetHidden({});
        SetMessageService(&b.messages);
        QCOMPARE(messages.shown, QStringList({QStringLiteral("Water bottle image not loaded")}));
        QCOMPARE(double(beaker->Contents().Total()), 2.0);
        QCOMPARE(double(bottle->Amount()), 248.0);
        QCOMPARE(b.clock.RunningTimers(), 0);
    }

    // Dry salt tipped from a beaker into water sounds like the solid it is, as from a box.
    void drySolidFromABeakerSoundsLikeSolid() {
        TBeakerBench b;
        TGlass250ml* water = b.Beaker(300, 400);
        b.Pour(b.Water(40, 20), water, 20);
        TGlass250ml* salt = b.Beaker(500, 400);
        b.Pour(b.Salt(40, 250), salt, 300);
        b.RightDrag(salt, water);
        QCOMPARE(int(water->TransferMode()), 7);
        QCOMPARE(int(salt->TransferMode()), 4);
        QCOMPARE(b.sound.Playing, QStringLiteral("poursol.wav"));
    }

    // The double click shows the liquid's density in the user's notation.
    void densityMessage_data() {
        QTest::addColumn<int>("waterTicks");
        QTest::addColumn<int>("ethanolTicks");
        QTest::addColumn<bool>("greek");
        QTest::addColumn<QString>("shown");
        QTest::addRow("new beaker") << 0 << 0 << false << "0";
        QTest::addRow("water") << 200 << 0 << false << "1";
        QTest::addRow("ethanol") << 0 << 100 << false << "0.79";
        QTest::addRow("water and ethanol, Greek") << 100 << 100 << true << "0,895";
    }
    void densityMessage() {
        QFETCH(int, waterTicks);
        QFETCH(int, ethanolTicks);
        QFETCH(bool, greek);
        QFETCH(QString, shown);
        const QLocale before;
        if (greek) QLocale::setDefault(QLocale(QLocale::Greek));
        TBeakerBench b;
        TGlass250ml* beaker = b.Beaker(300, 300);
        if (waterTicks > 0) b.Pour(b.Water(40, 20), beaker, waterTicks);
        if (ethanolTicks > 0) b.Pour(b.Ethanol(40, 20), beaker, ethanolTicks);
        b.DoubleClick(beaker);
        QLocale::setDefault(before);
        QCOMPARE(b.messages.Shown, QStringList({shown}));
    }
};

QTEST_MAIN(Glass250mlTransferTest)
#include "Glass250mlTransferTest.moc"
