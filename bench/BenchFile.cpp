// Writing and reading a bench file: the JSON, the decimal form of every quantity, and the checks of the
// file as a whole.
#include "BenchFile.h"

#include "core/Substances.h"

#include "LabOptions.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Turns a bench snapshot into indented JSON and back. Writing goes straight through the items, the
// view and the notebook; reading goes from the outside in, from size and syntax through format,
// version, lab and view to the items and the notebook, and stops with one message at the first
// problem it reports. The name tables serve both directions, so changing a name in them changes
// what is written and also what older files may contain. WrittenAlike mirrors the writer field by
// field and has to change with it.
constexpr const char* Format = "labs-bench";

QString LabName(TLab lab) {
    return lab == TLab::Solutions ? QStringLiteral("solutions") : QStringLiteral("dissolving");
}

struct TKindName {
    TItemKind Kind;
    const char* Name;
};

// Kinds that are not substances. KindNamed and KindName both look here first and then among the
// substances, so a kind missing from both places is written with an empty name and refused on
// reading.
constexpr TKindName FixedKinds[] = {
    {TItemKind::WastesBox, "WastesBox"},
    {TItemKind::Rod, "Rod"},
    {TItemKind::Glass250ml, "Glass250ml"},
    {TItemKind::Cylinder100ml, "Cylinder100ml"},
    {TItemKind::Balance, "Balance"},
    {TItemKind::Pycnometer, "Pycnometer"},
    {TItemKind::Tube, "Tube"},
    {TItemKind::Cylinder10ml, "Cylinder10ml"},
};

// A reagent's kind is named as its pictures are.
std::optional<TItemKind> KindNamed(const QString& name) {
    for (const TKindName& k : FixedKinds)
        if (name == QLatin1String(k.Name)) return k.Kind;
    for (const TSubstance& s : Substances)
        if (name == QLatin1String(s.Pictures)) return ReagentKind(s.Code);
    return std::nullopt;
}

// The shortest decimal that reads back as exactly the same long double, whatever the locale.
QJsonValue Decimal(long double value) {
    // The plain to_chars picks the shorter of fixed and scientific form, so a large value does not
    // spell out its zeros (1e300 becomes "1e+300") and 64 characters are ample for a long double.
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return QJsonValue(QLatin1String(text, end - text));
}

// The digits of a decimal that from_chars took, with no decimal point: "12.5e-3" is "125e-4". strtold reads
// that form alike in every locale.
std::optional<std::string> WithoutPoint(std::string_view text) {
    // With no exponent find_first_of gives npos, and min turns it into the length, so the mantissa
    // is the whole text and the exponent stays 0.
    const std::size_t e = std::min(text.find_first_of("eE"), text.size());
    long long exponent = 0;
    if (e < text.size()) {
        std::string_view power = text.substr(e + 1);
        // The integer from_chars takes no plus sign, yet Decimal writes one, as in "1e+300";
        // without this step such quantities could not be read back.
        if (!power.empty() && power.front() == '+') power.remove_prefix(1);
        const auto [end, error] = std::from_chars(power.data(), power.data() + power.size(), exponent);
        // An exponent too large for a long long, or one with characters left over, gives no result
        // instead of a wrong number.
        if (error != std::errc() || end != power.data() + power.size()) return std::nullopt;
    }
    const std::string_view mantissa = text.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    std::string digits(mantissa.substr(0, point));
    if (point < mantissa.size()) {
        digits += mantissa.substr(point + 1);
        // Each digit after the point lowers the exponent by one: "0.25" has two, so it becomes
        // "025e-2", which is still 0.25.
        exponent -= static_cast<long long>(mantissa.size() - point - 1);
    }
    // The exponent is written even when it is 0, so "12" becomes "12e0".
    return digits + 'e' + std::to_string(exponent);
}

// from_chars checks the form (no space, plus sign or hexadecimal, which strtold would take), strtold reads
// the value: MinGW's from_chars reads a long double only to a double's precision.
std::optional<long double> Quantity(const QJsonValue& value) {
    // Quantities are kept as strings because a JSON number is read as a double, which would lose
    // the extra digits of a long double.
    if (!value.isString()) return std::nullopt;
    const std::string text = value.toString().toStdString();
    long double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end has to be the end of the text, so "12abc" is refused although its first two
    // characters form a number. A value beyond the range, such as "1e99999", comes back as an
    // error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // from_chars also accepts "inf" and "nan", which isfinite stops here before WithoutPoint would
    // treat their letters as digits. A "-0" is not below zero, so it passes and keeps its sign.
    if (!std::isfinite(number) || number < 0) return std::nullopt;
    const std::optional<std::string> digits = WithoutPoint(text);
    if (!digits) return std::nullopt;
    return std::strtold(digits->c_str(), nullptr);
}

// A whole number between least and most, both included: 3.0 gives 3, while 3.5 and the string "3"
// give nothing. The range is checked before the cast, since casting a double that does not fit is
// undefined. The bounds should stay within 2^53, where a double holds whole numbers exactly.
std::optional<long long> Whole(const QJsonValue& value, long long least, long long most) {
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    if (number != std::floor(number) || number < static_cast<double>(least) ||
        number > static_cast<double>(most))
        return std::nullopt;
    return static_cast<long long>(number);
}

// The notebook's kinds of entry by name, and the lab whose items make them (both: either).
struct TEntryKindName {
    TNotebook::EKind Kind;
    const char* Name;
    // Empty lets the entry into a file of either lab; otherwise ReadNotebook refuses it in a file
    // of the other one.
    std::optional<TLab> Lab;
};
constexpr TEntryKindName EntryKinds[] = {
    {TNotebook::EKind::Added, "added", std::nullopt},
    {TNotebook::EKind::Removed, "removed", std::nullopt},
    {TNotebook::EKind::Cleared, "cleared", std::nullopt},
    {TNotebook::EKind::Transfer, "transfer", std::nullopt},
    {TNotebook::EKind::Balance, "balance", TLab::Solutions},
    {TNotebook::EKind::Probe, "probe", TLab::Solutions},
    {TNotebook::EKind::Density, "density", TLab::Solutions},
    {TNotebook::EKind::Saturated, "saturated", TLab::Solutions},
    {TNotebook::EKind::TubeContents, "tubeContents", TLab::Dissolving},
    {TNotebook::EKind::TubeObservation, "tubeObservation", TLab::Dissolving},
};

// The names of a table cell's states, searched by state when writing and by name when reading.
constexpr std::pair<TNotebook::ECell, const char*> CellStates[] = {
    {TNotebook::ECell::Untried, "untried"},
    {TNotebook::ECell::Dissolves, "dissolves"},
    {TNotebook::ECell::DissolvesLittle, "dissolvesLittle"},
    {TNotebook::ECell::DoesNotDissolve, "doesNotDissolve"},
};

QJsonObject NotebookObject(const TNotebook::TPage& page) {
    QJsonArray entries;
    for (const TNotebook::TEntry& entry : page.Entries) {
        const char* kind = "";
        // A kind with no row in EntryKinds would go out with an empty name, which ReadNotebook
        // refuses, so a new kind of entry needs its row there.
        for (const TEntryKindName& k : EntryKinds)
            if (k.Kind == entry.Kind) kind = k.Name;
        // JSON has no NaN, so an entry whose value is NaN is written with null; the reader takes
        // null and leaves Value as the entry was constructed.
        entries.append(
            QJsonObject{{"seconds", entry.Seconds},
                        {"kind", QLatin1String(kind)},
                        {"text", entry.Text},
                        {"value", std::isnan(entry.Value) ? QJsonValue() : QJsonValue(entry.Value)},
                        {"unit", entry.Unit},
                        {"item", entry.ItemId}});
    }
    QJsonArray table;
    for (const TNotebook::TCell& cell : page.Cells) {
        const char* state = "";
        for (const auto& [value, name] : CellStates)
            if (value == cell.State) state = name;
        // The swatch of an untried cell is written as an empty string whatever colour it holds,
        // because the reader accepts nothing else for it.
        table.append(QJsonObject{{"state", QLatin1String(state)},
                                 {"colour", cell.Colour},
                                 {"swatch", cell.State == TNotebook::ECell::Untried
                                                ? QString()
                                                : cell.Swatch.name(QColor::HexRgb)}});
    }
    return {{"seconds", page.Seconds}, {"entries", entries}, {"table", table}};
}

// Takes a time from 0 to most, both included. The limit is MaxSeconds for the notebook's clock and
// the clock itself for an entry.
std::optional<double> Seconds(const QJsonValue& value, double most) {
    if (!value.isDouble()) return std::nullopt;
    const double seconds = value.toDouble();
    if (!std::isfinite(seconds) || seconds < 0 || seconds > most) return std::nullopt;
    return seconds;
}

// The notebook of a file of the lab: the name of the first field that is wrong, or empty. Its times go
// forward and none is later than its clock; its entries are of the lab's kinds; its table has every cell
// of the lab's, a tried one with its colour and swatch, an untried one with neither.
QString ReadNotebook(const QJsonValue& value, TLab lab, TNotebook::TPage& page) {
    if (!value.isObject()) return QStringLiteral("notebook");
    const QJsonObject notebook = value.toObject();
    const auto seconds = Seconds(notebook.value(QLatin1String("seconds")), BenchFile::MaxSeconds);
    if (!seconds) return QStringLiteral("notebook.seconds");
    page.Seconds = *seconds;
    const QJsonValue entries = notebook.value(QLatin1String("entries"));
    // The count is checked before the loop, so an overlong list is refused without reading its
    // entries.
    if (!entries.isArray() || entries.toArray().size() > BenchFile::MaxEntries)
        return QStringLiteral("notebook.entries");
    double before = 0;
    for (const QJsonValue& item : entries.toArray()) {
        // Fields are numbered from 1 in messages: a wrong kind in the third entry is reported as
        // notebook.entries[3].kind.
        const QString field = QStringLiteral("notebook.entries[%1]").arg(page.Entries.size() + 1);
        // Something other than an object becomes an empty one here, so it is reported through its
        // missing seconds.
        const QJsonObject object = item.toObject();
        TNotebook::TEntry entry;
        // Equal times are allowed, since several entries may share a moment. With the clock at 60,
        // the times 10, 10, 45 pass; 10, 5 fails at the second entry, and 61 fails as later than
        // the clock.
        const auto at = Seconds(object.value(QLatin1String("seconds")), page.Seconds);
        if (!at || *at < before) return field + QStringLiteral(".seconds");
        entry.Seconds = before = *at;
        const QString kind = object.value(QLatin1String("kind")).toString();
        const auto named =
            std::find_if(std::begin(EntryKinds), std::end(EntryKinds), [&](const TEntryKindName& k) {
                return kind == QLatin1String(k.Name) && (!k.Lab || *k.Lab == lab);
            });
        if (named == std::end(EntryKinds)) return field + QStringLiteral(".kind");
        entry.Kind = named->Kind;
        const QJsonValue text = object.value(QLatin1String("text"));
        const QJsonValue number = object.value(QLatin1String("value"));
        const QJsonValue unit = object.value(QLatin1String("unit"));
        const auto id = Whole(object.value(QLatin1String("item")), -1, 1LL << 30);
        if (!text.isString()) return field + QStringLiteral(".text");
        if (!number.isNull() && !number.isDouble()) return field + QStringLiteral(".value");
        if (!unit.isString()) return field + QStringLiteral(".unit");
        // The item is -1 or a positive number; 0 lies inside the range given to Whole and so needs
        // its own test. The upper bound of 2^30 keeps the cast to int exact.
        if (!id || *id == 0) return field + QStringLiteral(".item");
        entry.Text = text.toString();
        if (number.isDouble()) entry.Value = number.toDouble();
        entry.Unit = unit.toString();
        entry.ItemId = static_cast<int>(*id);
        page.Entries.push_back(std::move(entry));
    }
    const QJsonValue table = notebook.value(QLatin1String("table"));
    // A file of the other lab still has to carry the table, as an empty array.
    const int cells = lab == TLab::Dissolving ? TNotebook::TableRows * TNotebook::TableColumns : 0;
    if (!table.isArray() || table.toArray().size() != cells) return QStringLiteral("notebook.table");
    for (const QJsonValue& item : table.toArray()) {
        const QString field = QStringLiteral("notebook.table[%1]").arg(page.Cells.size() + 1);
        const QJsonObject object = item.toObject();
        TNotebook::TCell cell;
        const QString state = object.value(QLatin1String("state")).toString();
        const auto named = std::find_if(std::begin(CellStates), std::end(CellStates),
                                        [&](const auto& s) { return state == QLatin1String(s.second); });
        if (named == std::end(CellStates)) return field + QStringLiteral(".state");
        cell.State = named->first;
        const bool tried = cell.State != TNotebook::ECell::Untried;
        const QJsonValue colour = object.value(QLatin1String("colour"));
        // The comparison covers both faults at once: a tried cell with an empty colour (true ==
        // true) and an untried cell with some colour (false == false).
        if (!colour.isString() || colour.toString().isEmpty() == tried)
            return field + QStringLiteral(".colour");
        cell.Colour = colour.toString();
        // The default stands in for a missing swatch or one that is not a string. It is neither
        // empty nor a hex colour, so the test below refuses it for tried and untried cells alike.
        const QString swatch = object.value(QLatin1String("swatch")).toString(QStringLiteral("?"));
        // Lower case only, the form QColor::name gives when the file is written. Static, so the
        // pattern is built once and not for each cell.
        static const QRegularExpression hex(QStringLiteral("^#[0-9a-f]{6}$"));
        if (tried ? !hex.match(swatch).hasMatch() : !swatch.isEmpty())
            return field + QStringLiteral(".swatch");
        if (tried) cell.Swatch = QColor(swatch);
        page.Cells.push_back(std::move(cell));
    }
    return {};
}

// Counts the line breaks before the offset, so an offset in the first line gives 1 and one just
// after the second break gives 3.
int LineAt(const QByteArray& bytes, int offset) {
    return 1 + static_cast<int>(bytes.left(offset).count('\n'));
}

// One item's fields; the problem in the program's language, or empty.
QString ReadItem(const QJsonValue& value, int count, int number, TItemState& state) {
    // Read ahead of the checks so that every message about the item can show the kind as the file
    // spells it, even an unknown one; it is empty when the value is not an object.
    const QString kindName = value.toObject().value(QLatin1String("kind")).toString();
    const auto problem = [&](const QString& text) { return ItemProblem(number, kindName, text); };
    const auto badField = [&](const QString& name) {
        return problem(
            BenchFileText(QT_TRANSLATE_NOOP("BenchFile", "λείπει ή είναι λάθος το πεδίο «%1»")).arg(name));
    };
    if (!value.isObject())
        return problem(BenchFileText(QT_TRANSLATE_NOOP("BenchFile", "δεν είναι αντικείμενο JSON")));
    const QJsonObject item = value.toObject();
    const std::optional<TItemKind> kind = KindNamed(item.value(QLatin1String("kind")).toString());
    if (!kind) return problem(BenchFileText(QT_TRANSLATE_NOOP("BenchFile", "άγνωστο είδος")));
    state.Kind = *kind;
    int coordinates[4] = {};
    const char* names[4] = {"left", "top", "restLeft", "restTop"};
    for (int i = 0; i < 4; ++i) {
        // Negative places are allowed for items, unlike the view's origin in ReadBenchFile, and
        // the limit keeps the cast to int exact.
        const auto c =
            Whole(item.value(QLatin1String(names[i])), -BenchFile::MaxCoordinate, BenchFile::MaxCoordinate);
        if (!c) return badField(QLatin1String(names[i]));
        coordinates[i] = static_cast<int>(*c);
    }
    state.Place = TPoint{coordinates[0], coordinates[1]};
    state.Rest = TPoint{coordinates[2], coordinates[3]};
    // Reads one named group of fields, handing each to the reader given, which stores it and tells
    // whether it was good. The group must be there, though it may be empty; the first bad field is
    // named with its group, as in "links.x". Names are not checked against the kind here.
    const auto section = [&](const char* name, auto read) -> QString {
        const QJsonValue fields = item.value(QLatin1String(name));
        if (!fields.isObject()) return badField(QLatin1String(name));
        const QJsonObject object = fields.toObject();
        for (auto field = object.begin(); field != object.end(); ++field)
            if (!read(field.key().toStdString(), field.value()))
                return badField(QStringLiteral("%1.%2").arg(QLatin1String(name), field.key()));
        return {};
    };
    // All four groups are read, in this order, before their results are looked at. The state may
    // therefore be partly filled when a problem is returned, and the caller has to drop it.
    const QString broken[] = {
        section("quantities",
                [&](const std::string& name, const QJsonValue& v) {
                    const auto q = Quantity(v);
                    if (q) state.Quantities[name] = *q;
                    return q.has_value();
                }),
        section("values",
                [&](const std::string& name, const QJsonValue& v) {
                    // The limit of 2^40 is well within what a double holds exactly, so the number
                    // stored is the one in the file.
                    const auto w = Whole(v, -(1LL << 40), 1LL << 40);
                    if (w) state.Values[name] = *w;
                    return w.has_value();
                }),
        section("texts",
                [&](const std::string& name, const QJsonValue& v) {
                    if (v.isString()) state.Texts[name] = v.toString().toStdString();
                    return v.isString();
                }),
        section("links",
                [&](const std::string& name, const QJsonValue& v) {
                    // Items are numbered from 1, and 0 is accepted too. In a file of five items
                    // the third may link to 0, 1, 2, 4 or 5, but not to 6 or to itself. Since only
                    // the count is needed, a link may point to an item not yet read.
                    const auto w = Whole(v, 0, count);
                    if (w && *w == number) return false;
                    if (w) state.Links[name] = static_cast<int>(*w);
                    return w.has_value();
                }),
    };
    for (const QString& text : broken)
        if (!text.isEmpty()) return text;
    return {};
}

} // namespace

// QT_TRANSLATE_NOOP only marks a text for the translation tools; the lookup happens here. The
// context has to be the same in both places, or the text stays untranslated.
QString BenchFileText(const char* text) {
    return QCoreApplication::translate("BenchFile", text);
}

QString KindName(TItemKind kind) {
    for (const TKindName& k : FixedKinds)
        if (k.Kind == kind) return QLatin1String(k.Name);
    // The same name that KindNamed compares with, so a reagent's kind written here is found again
    // on reading.
    if (const TSubstance* s = SubstanceOfKind(kind)) return QLatin1String(s->Pictures);
    return {};
}

QString ItemProblem(int number, const QString& kind, const QString& problem) {
    // The kind may come straight from the file. The two-argument arg replaces both places in one
    // pass, so a percent sign with a digit in the kind is not taken for a place of the problem's
    // text.
    return BenchFileText(QT_TRANSLATE_NOOP("BenchFile", "Το αρχείο δεν ανοίγει: αντικείμενο %1 (%2): %3."))
        .arg(number)
        .arg(kind, problem);
}

QByteArray WriteBenchFile(const TBenchSnapshot& snapshot) {
    QJsonArray items;
    // The array keeps the snapshot's order, so Items[0] is item 1 of the file; the links and the
    // messages count in the same way.
    for (const TItemState& state : snapshot.Items) {
        QJsonObject quantities, values, texts, links;
        for (const auto& [name, value] : state.Quantities)
            quantities.insert(QString::fromStdString(name), Decimal(value));
        // Values go out as JSON numbers and so pass through a double, unlike the quantities, which
        // are strings.
        for (const auto& [name, value] : state.Values)
            values.insert(QString::fromStdString(name), static_cast<double>(value));
        for (const auto& [name, value] : state.Texts)
            texts.insert(QString::fromStdString(name), QString::fromStdString(value));
        for (const auto& [name, value] : state.Links)
            links.insert(QString::fromStdString(name), value);
        // In the order the object keeps its keys, each going in at its end.
        QJsonObject item;
        item.insert(QLatin1String("kind"), KindName(state.Kind));
        item.insert(QLatin1String("left"), state.Place.x);
        item.insert(QLatin1String("links"), links);
        item.insert(QLatin1String("quantities"), quantities);
        item.insert(QLatin1String("restLeft"), state.Rest.x);
        item.insert(QLatin1String("restTop"), state.Rest.y);
        item.insert(QLatin1String("texts"), texts);
        item.insert(QLatin1String("top"), state.Place.y);
        item.insert(QLatin1String("values"), values);
        items.append(item);
    }
    const QJsonObject view{{"left", snapshot.Origin.x}, {"top", snapshot.Origin.y}, {"zoom", snapshot.Zoom}};
    QJsonObject file{{"format", QLatin1String(Format)},
                     {"version", BenchFile::Version},
                     {"lab", LabName(snapshot.Lab)},
                     {"view", view},
                     {"items", items}};
    // Without a notebook the key is left out altogether, which the reader accepts; a null in its
    // place would be refused.
    if (snapshot.Notebook) file.insert(QLatin1String("notebook"), NotebookObject(*snapshot.Notebook));
    return QJsonDocument(file).toJson(QJsonDocument::Indented);
}

// A quantity is written as its shortest exact text, which tells a negative zero from zero; a value is
// written as a double.
bool WrittenAlike(const TBenchSnapshot& a, const TBenchSnapshot& b) {
    // Notebooks are not compared (undo's snapshots have none): two snapshots with one are told apart.
    if (a.Notebook || b.Notebook) return false;
    // Plain equality takes 0 and -0 as the same although they are written "0" and "-0", so the
    // signs are compared as well.
    const auto sameQuantities = [](const auto& x, const auto& y) {
        return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const auto& p, const auto& q) {
            return p.first == q.first && p.second == q.second &&
                   std::signbit(p.second) == std::signbit(q.second);
        });
    };
    // Compared after the same cast as in writing: 2^53 and 2^53 + 1 differ as integers but become
    // the same double, and so the same bytes.
    const auto sameValues = [](const auto& x, const auto& y) {
        return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const auto& p, const auto& q) {
            return p.first == q.first && static_cast<double>(p.second) == static_cast<double>(q.second);
        });
    };
    const auto sameItem = [&](const TItemState& x, const TItemState& y) {
        return x.Kind == y.Kind && x.Place.x == y.Place.x && x.Place.y == y.Place.y && x.Rest.x == y.Rest.x &&
               x.Rest.y == y.Rest.y && sameQuantities(x.Quantities, y.Quantities) &&
               sameValues(x.Values, y.Values) && x.Texts == y.Texts && x.Links == y.Links;
    };
    // This form of std::equal compares the lengths too, so a snapshot with one more item on top is
    // not taken as alike.
    return a.Lab == b.Lab && a.Zoom == b.Zoom && a.Origin.x == b.Origin.x && a.Origin.y == b.Origin.y &&
           std::equal(a.Items.begin(), a.Items.end(), b.Items.begin(), b.Items.end(), sameItem);
}

// On failure the problem is set and the caller's snapshot is left as it was; on success the
// problem is not touched.
bool ReadBenchFile(const QByteArray& bytes, TLab lab, TBenchSnapshot& snapshot, QString& problem) {
    const auto fail = [&problem](const QString& text) {
        problem = text;
        return false;
    };
    const auto badField = [&](const char* name) {
        return fail(
            BenchFileText(
                QT_TRANSLATE_NOOP("BenchFile", "Το αρχείο δεν ανοίγει: λείπει ή είναι λάθος το πεδίο «%1»."))
                .arg(QLatin1String(name)));
    };
    // Checked before parsing, so that an oversized file costs no parsing time or memory. Exactly
    // MaxBytes is still accepted.
    if (bytes.size() > BenchFile::MaxBytes)
        return fail(BenchFileText(
                        QT_TRANSLATE_NOOP("BenchFile", "Το αρχείο δεν ανοίγει: είναι μεγαλύτερο από %1 MB."))
                        .arg(BenchFile::MaxBytes / (1024 * 1024)));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return fail(BenchFileText(QT_TRANSLATE_NOOP(
                                      "BenchFile",
                                      "Το αρχείο δεν ανοίγει: δεν είναι JSON ή είναι κομμένο (γραμμή %1)."))
                        .arg(LineAt(bytes, error.offset)));
    const QJsonObject file = document.object();
    // A JSON array also parses without error, and its object() is just empty, so the document is
    // tested as well as the format's name.
    if (!document.isObject() || file.value(QLatin1String("format")).toString() != QLatin1String(Format))
        return fail(
            BenchFileText(QT_TRANSLATE_NOOP("BenchFile", "Το αρχείο δεν ανοίγει: δεν είναι αρχείο πάγκου.")));
    // The upper bound is far above the current version on purpose: with Version at 1, a 2 gets
    // through to the message about a newer program, while 0, 1.5 or a string is a wrong field.
    const auto version = Whole(file.value(QLatin1String("version")), 1, 1LL << 40);
    if (!version) return badField("version");
    if (*version > BenchFile::Version)
        return fail(BenchFileText(QT_TRANSLATE_NOOP("BenchFile",
                                                    "Το αρχείο δεν ανοίγει: γράφτηκε από νεότερη έκδοση του "
                                                    "προγράμματος (μορφή %1, αυτή διαβάζει έως τη %2)."))
                        .arg(*version)
                        .arg(BenchFile::Version));
    const QString labName = file.value(QLatin1String("lab")).toString();
    const TLab other = lab == TLab::Solutions ? TLab::Dissolving : TLab::Solutions;
    // The other lab's name is recognised before the general check, so that the pupil learns the
    // file is good but belongs elsewhere; any other name is a wrong field.
    if (labName == LabName(other))
        return fail(BenchFileText(
            QT_TRANSLATE_NOOP("BenchFile", "Το αρχείο δεν ανοίγει: είναι πάγκος του άλλου εργαστηρίου.")));
    if (labName != LabName(lab)) return badField("lab");

    const QJsonObject view = file.value(QLatin1String("view")).toObject();
    // A missing view becomes an empty object, whose three fields then fail. Whichever of them is
    // wrong, the message names the view as a whole.
    const auto zoom = Whole(view.value(QLatin1String("zoom")), MinZoom, MaxZoom);
    const auto left = Whole(view.value(QLatin1String("left")), 0, BenchFile::MaxCoordinate);
    const auto top = Whole(view.value(QLatin1String("top")), 0, BenchFile::MaxCoordinate);
    if (!zoom || !left || !top) return badField("view");

    const QJsonValue itemsValue = file.value(QLatin1String("items"));
    if (!itemsValue.isArray()) return badField("items");
    const QJsonArray items = itemsValue.toArray();
    // Checked before the items are given room and read, so the count below also fits an int.
    if (items.size() > BenchFile::MaxItems)
        return fail(
            BenchFileText(QT_TRANSLATE_NOOP(
                              "BenchFile", "Το αρχείο δεν ανοίγει: έχει %1 αντικείμενα, περισσότερα από %2."))
                .arg(items.size())
                .arg(BenchFile::MaxItems));
    // Everything is gathered in a local snapshot, so a problem in a later item leaves nothing
    // half-read with the caller.
    TBenchSnapshot read;
    read.Lab = lab;
    read.Zoom = static_cast<int>(*zoom);
    read.Origin = TPoint{static_cast<int>(*left), static_cast<int>(*top)};
    const int count = static_cast<int>(items.size());
    read.Items.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The number passed is i + 1, the one that links and messages use, while the count lets
        // links to items beyond the last be refused.
        const QString broken = ReadItem(items.at(i), count, i + 1, read.Items[static_cast<std::size_t>(i)]);
        if (!broken.isEmpty()) return fail(broken);
    }
    // A file written before the notebook was kept has none; one that has it has it whole.
    if (const QJsonValue notebook = file.value(QLatin1String("notebook")); !notebook.isUndefined()) {
        // The notebook has to exist before ReadNotebook fills it through the reference. A null
        // notebook also gets here, as it is not undefined, and is refused there for not being an
        // object.
        read.Notebook.emplace();
        const QString field = ReadNotebook(notebook, lab, *read.Notebook);
        // The temporary UTF-8 bytes live until the end of this statement, long enough for badField
        // to build its message from the pointer.
        if (!field.isEmpty()) return badField(field.toUtf8().constData());
    }
    snapshot = std::move(read);
    return true;
}
