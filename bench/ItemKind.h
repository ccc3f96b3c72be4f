// Every kind of bench item of both labs, so that shared items can tell partners apart without the labs'
// headers.
#pragma once

enum class TItemKind {
    WastesBox,
    WaterBottle,
    EthanolBottle,
    NaClBox,
    SugarBox,
    IodineBox,
    CuSO4Box,
    ChalcBox,
    Rod,
    Glass250ml,
    Cylinder100ml,
    Balance,
    Pycnometer,
    Tube,
    Cylinder10ml,
};

