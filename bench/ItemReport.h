// TItemReport: what a bench item tells of itself when asked, alike for every kind, so that checks over a
// whole bench read any item without knowing its class: what it holds, its volumes, whom it names as its
// partners, and whether it is busy or at work.
#pragma once

#include "core/Matterial.h"
#include "core/Substances.h"

#include <QString>

#include <array>
#include <vector>

class TBenchItem;

struct TItemReport {
    // Grams of each substance it holds, dissolved or not, indexed by the substance's code (water 1 to
    // chalk 7 now; 0 and the mixture codes are never used).
    std::array<long double, SubstanceCodeEnd> Grams{};

    // Volumes in ml, where the item holds something: a vessel's own, and for a bottle or a box its amount
    // as liquid or as solid lying undissolved.
    bool HasVolumes = false;
    long double Capacity = 0;
    long double Total = 0;
    long double Liquid = 0;
    long double Undissolved = 0;
    long double Solid = 0; // dissolved and undissolved
    long double Ethanol = 0;

    // A vessel that weighs itself: its Mass and its own glass, both in g.
    bool HasMass = false;
    long double Mass = 0;
    long double GlassMass = 0;

    // An instrument's display: what it shows now, as it is written there ("126,30 g"); empty while it is
    // switched off.
    bool HasDisplay = false;
    QString Display;
    // What a weighing instrument has last been told, switched on or off: the grams of the vessel on it.
    bool HasReading = false;
    long double Reading = 0;

    // Every item it refers to now: the source pouring into it or the vessel it pours into, the vessel it
    // stands in or on, the pycnometer, rod or balance it holds.
    std::vector<const TBenchItem*> Partners;
    // It ignores the mouse.
    bool Busy = false;
    // At work: a source pours into it, it dissolves or it stirs, so it may keep a timer and a sound.
    bool Pouring = false;
    bool Dissolving = false;
    bool Stirring = false;
    // It has a timer of its own now.
    bool HasTimer = false;

    void Add(TMatterCode code, long double grams) { Grams[static_cast<std::size_t>(code)] += grams; }
    void Name(const TBenchItem* partner) {
        if (partner) Partners.push_back(partner);
    }
};
