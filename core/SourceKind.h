// TSourceKind: what an item a vessel pours from is, as far as contents rules care.
#pragma once

enum class TSourceKind {
    Bottle,        // water or ethanol
    Box,           // a solid
    Beaker,        // the 250 ml beaker
    Cylinder,      // the 100 ml graduated cylinder
    SmallCylinder, // the 10 ml graduated cylinder
};
