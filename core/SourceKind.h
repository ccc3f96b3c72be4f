// TSourceKind: what an item a vessel pours from is, as far as contents rules care, and a set of them.
#pragma once

#include <initializer_list>

enum class TSourceKind {
    Bottle,        // water or ethanol
    Box,           // a solid
    Beaker,        // the 250 ml beaker
    Cylinder,      // the 100 ml graduated cylinder
    SmallCylinder, // the 10 ml graduated cylinder
};

// The kinds of source a vessel pours from, as its traits name them.
class TSourceKinds {
public:
    constexpr TSourceKinds(std::initializer_list<TSourceKind> kinds) {
        for (TSourceKind kind : kinds)
            FBits |= Bit(kind);
    }
    constexpr bool Contains(TSourceKind kind) const { return (FBits & Bit(kind)) != 0; }

private:
    static constexpr unsigned Bit(TSourceKind kind) { return 1u << static_cast<unsigned>(kind); }
    unsigned FBits = 0;
};
