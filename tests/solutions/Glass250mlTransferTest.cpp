// The beaker on a bench, driven by mouse gestures and the manual clock: what it does that the 100 ml
// cylinder does not (SolutionVesselTest has what both do): the modes and sounds of its drops, salt and
// another beaker pouring in, the refusals, the pycnometer and rod it takes, a message box at the end of a
// transfer, and the density message.
#include "Glass250mlTestBench.h"

#include "platform/Bench.h"
#include "platform/Pictures.h"
#include "solutions/model/Composition.h"
#include "tests/support/TypedData.h"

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
    // What a drop makes of the beaker's contents and which sound then loops, by source and contents.
    void dropSetsModeAndSound_data() {
        QTest::addColumn<QString>("contents");
        QTest::addColumn<QString>("source");
        QTest::addColumn<TMatterCode>("code");
        QTest::addColumn<TTransferMode>("mode");
        QTest::addColumn<QString>("sound");
        const QString liquid = QStringLiteral("pourliq.wav");
        const QString solid = QStringLiteral("poursol.wav");
        const QString nothing, water("water"), ethanol("ethanol"), salt("salt"), sugar("sugar"),
            beaker("beaker");
        using namespace BeakerCode;
        using M = TTransferMode;
        QTest::addRow("water into empty") << nothing << water << Water << M::LiquidIn << liquid;
        QTest::addRow("ethanol into water") << water << ethanol << WaterEthanol << M::LiquidIn << liquid;
        QTest::addRow("salt into empty") << nothing << salt << Salt << M::SolidIn << solid;
        QTest::addRow("salt into water") << water << salt << WaterSalt << M::Mixing << solid;
        QTest::addRow("water onto salt") << salt << water << WaterSalt << M::Mixing << liquid;
        QTest::addRow("sugar into ethanol") << ethanol << sugar << EthanolSugar << M::Mixing << solid;
        QTest::addRow("beaker of water into empty") << nothing << beaker << Water << M::LiquidIn << liquid;
    }
    void dropSetsModeAndSound() {
        QFETCH(QString, contents);
        QFETCH(QString, source);
        QFETCH(TMatterCode, code);
        QFETCH(TTransferMode, mode);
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
        QCOMPARE(beaker->Contents().Code(), code);
        QCOMPARE(beaker->TransferMode(), mode);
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
        QCOMPARE(source->TransferMode(), TTransferMode::MixtureOut);
        QCOMPARE(target->TransferMode(), TTransferMode::Mixing);
        QCOMPARE(target->Contents().Code(), BeakerCode::WaterSalt);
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
        QCOMPARE(source->Contents().Code(), BeakerCode::Salt);
        QCOMPARE(source->TransferMode(), TTransferMode::SolidOut);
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
        QCOMPARE(source->TransferMode(), TTransferMode::Idle);
        QCOMPARE(source->Contents().Code(), BeakerCode::Empty);
        QCOMPARE(double(source->Contents().Total()), 0.0);
        QCOMPARE(double(source->Contents().Mass()), 100.0);
        QVERIFY(!source->ShowHint());
        QVERIFY(Near(target->Contents().Total(), 10 + 3 - 3.6L / 2.16L));
        QCOMPARE(target->TransferMode(), TTransferMode::Mixing);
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
        QCOMPARE(source->TransferMode(), TTransferMode::Idle);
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
        QCOMPARE(other->Contents().Code(), BeakerCode::WaterSalt);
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
        QCOMPARE(beaker->Contents().Code(), BeakerCode::WaterSalt);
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

    // The pycnometer standing in the beaker follows salt coming in from a box and dissolving, tick by
    // tick.
    void pycnometerFollowsSaltComingIn() {
        TBeakerBench b;
        TGlass250ml* beaker = b.Beaker(300, 300);
        b.Pour(b.Water(40, 20), beaker, 20);
        TProbeDouble probe(&b.bench);
        b.Place(&probe, 700, 20);
        b.RightDrag(&probe, beaker);
        QCOMPARE(probe.Values, std::vector<long double>({0.0L}));

        b.RightDrag(b.Salt(40, 400), beaker);
        b.Ticks(3);
        QVERIFY(probe.Values.size() >= 4);
        QCOMPARE(double(probe.Values.back()), double(beaker->Contents().Concentration()));
        QVERIFY(probe.Values.back() > 0);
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
        QCOMPARE(water->TransferMode(), TTransferMode::Mixing);
        QCOMPARE(salt->TransferMode(), TTransferMode::SolidOut);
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
