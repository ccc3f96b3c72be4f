// TItemState: one bench item as a bench file keeps it, alike for every kind: its kind, place and rest
// place, and its own named fields by type. An item writes every field it has (a fresh item of a kind
// writes the names that kind's state must have) and reads them back through the same names.
#pragma once

#include "ItemKind.h"

#include "platform/Types.h"

#include <map>
#include <string>
#include <vector>

class TBenchItem;

struct TItemState {
    TItemKind Kind = TItemKind::WastesBox;
    TPoint Place;
    TPoint Rest;
    std::map<std::string, long double> Quantities; // volumes, masses, readings: finite and never negative
    std::map<std::string, long long> Values;       // codes, modes, switches, counters
    std::map<std::string, std::string> Texts;      // UTF-8
    // The items it holds, each written as its number in the file, from 1; 0 for none. Save names them
    // in Holds, the writer numbers them into Links, and Restore reads Links.
    std::map<std::string, const TBenchItem*> Holds;
    std::map<std::string, int> Links;

    // The field of that name; the reader has already checked that every one the kind writes is there.
    long double Quantity(const char* name) const { return Find(Quantities, name, 0.0L); }
    long long Value(const char* name) const { return Find(Values, name, 0LL); }
    std::string Text(const char* name) const { return Find(Texts, name, std::string()); }
    // The item a link names among those made from the file; none for 0.
    TBenchItem* Linked(const char* name, const std::vector<TBenchItem*>& items) const {
        const int number = Find(Links, name, 0);
        return number > 0 && number <= static_cast<int>(items.size()) ? items[number - 1] : nullptr;
    }

private:
    template <typename T> static T Find(const std::map<std::string, T>& fields, const char* name, T none) {
        const auto found = fields.find(name);
        return found == fields.end() ? none : found->second;
    }
};
