// TLabSetup: what makes a lab window one lab or the other: its title, sizes, waste bin and materials menu.
#pragma once

#include "LabNaming.h"
#include "WastesBox.h"

#include "core/Matterial.h"

#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class TBench;
class TBenchItem;

struct TMenuEntry {
    QString Name;    // component name, "CMGlass250ml"
    QString Caption; // "Ποτήρι 250 ml"; its 16 by 16 picture is the resource "Menu_" + Name
    // Creates the item on the bench and fills in its material; empty while the item is not built yet
    // (the entry is then shown disabled).
    std::function<TBenchItem*(TBench*)> Create;
    bool SeparatorAfter = false;
};

struct TLabSetup {
    TLab Lab = TLab::Solutions;
    QString Title;       // window caption and application title
    QSize OuterSize;     // the window with its frame
    int StripWidth = 36; // the tool strip on the left
    QString BinPicture;  // "WASTEBOX7"
    TBinRules BinRules;
    std::vector<TMenuEntry> Menu;
    // The lab notebook's table, in a lab that keeps one: the substances of its rows (the solids, in the
    // menu's order) and of its columns (the liquids).
    std::vector<TMatterCode> TableRows;
    std::vector<TMatterCode> TableColumns;
    // The font families its instruments write their readings in, checked just after the first frame.
    std::vector<QString> ReadingFaces;
};
