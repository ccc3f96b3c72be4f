// The faces the machine gives for the families asked for, checked once each.
#include "FontFamilies.h"

#include "Console.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>

#include <cstdio>
#include <vector>

namespace {

// Families whose widths other faces have, as fontconfig's metric aliases (30-metric-aliases.conf) list
// them, with the Debian package that brings the first of those faces.
struct TStandIns {
    const char* Family;
    std::vector<const char*> SameWidths;
    const char* DebianPackage;
};

// Built at the first call and never changed after, so the pointers StandInsOf gives into it stay
// valid.
const std::vector<TStandIns>& StandIns() {
    static const std::vector<TStandIns> table{
        {"Arial",
         {"Liberation Sans", "Arimo", "Albany", "Albany AMT", "Helvetica", "Nimbus Sans", "Nimbus Sans L",
          "TeX Gyre Heros"},
         "fonts-liberation2"},
    };
    return table;
}

const TStandIns* StandInsOf(const QString& requested) {
    for (const TStandIns& s : StandIns())
        if (requested.compare(QLatin1String(s.Family), Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

struct TCheck {
    std::vector<QString> Checked;
    std::function<void(const QString&)> Report;
};

TCheck& Check() {
    static TCheck check;
    return check;
}

// The file path can be asked for only once the application object exists; before that a fixed name
// stands in.
QString ProgramName() {
    if (!QCoreApplication::instance()) return QStringLiteral("labs");
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

} // namespace

QString ResolvedFamily(const QString& requested) {
    QFont font;
    font.setFamily(requested);
    // QFontInfo tells the face that was matched; QFont::family() would only give back the name
    // asked for.
    QString family = QFontInfo(font).family();
    // Qt names a family that several foundries make with its foundry: "Nimbus Sans [urw]".
    const qsizetype foundry = family.indexOf(QLatin1String(" ["));
    // In "Nimbus Sans [urw]" the mark is found at 11, which leaves "Nimbus Sans"; -1 means there
    // is no mark, and a cut at 0 would leave no name.
    if (foundry > 0 && family.endsWith(QLatin1Char(']'))) family.truncate(foundry);
    return family;
}

bool HasWidthsOf(const QString& requested, const QString& got) {
    if (requested.compare(got, Qt::CaseInsensitive) == 0) return true;
    // The table is searched by the family asked for only: Arimo got for Arial passes, Arial got
    // for Arimo does not.
    if (const TStandIns* s = StandInsOf(requested))
        for (const char* family : s->SameWidths)
            if (got.compare(QLatin1String(family), Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString MissingFontLine(const QString& program, const QString& requested, const QString& got) {
    const TStandIns* standIns = StandInsOf(requested);
    if (!standIns)
        return QCoreApplication::translate(
                   "FontFamilies",
                   "%1: λείπει η γραμματοσειρά «%2»· οι ενδείξεις γράφονται με «%3», που έχει "
                   "άλλα πλάτη.")
            .arg(program, requested, got);
    // The arguments go in together in one pass, so a "%2" inside a program or family name is left
    // as it is.
    return QCoreApplication::translate("FontFamilies",
                                       "%1: λείπει η γραμματοσειρά «%2»· οι ενδείξεις γράφονται με «%3», που "
                                       "έχει άλλα πλάτη (στο Debian τα ίδια πλάτη δίνει το πακέτο %4).")
        .arg(program, requested, got, QLatin1String(standIns->DebianPackage));
}

void CheckFontFamily(const QString& requested) {
    TCheck& check = Check();
    // Compared with case, unlike the widths: "Arial" and "arial" are checked once each.
    for (const QString& family : check.Checked)
        if (family == requested) return;
    // Noted before the report is called, so a report that asks for the same family again returns
    // at once.
    check.Checked.push_back(requested);
    const QString got = ResolvedFamily(requested);
    if (HasWidthsOf(requested, got)) return;
    const QString line = MissingFontLine(ProgramName(), requested, got);
    if (check.Report) {
        check.Report(line);
    } else {
        PrintText(stderr, line + QLatin1Char('\n'));
    }
}

void SetFontReport(std::function<void(const QString&)> report) {
    Check().Report = std::move(report);
    // Without this, families checked earlier would never reach the new report.
    Check().Checked.clear();
}
