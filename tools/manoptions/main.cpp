// lab_man_options: writes a manual page's synopsis and options from the declarations --help is made of,
// in the page's language, so that the page and --help never disagree. It reads a page with the marker
// lines ".\" options: synopsis" and ".\" options: list" and writes it with each marker replaced.
//
//   lab_man_options LANGUAGE PROGRAM PAGE.in PAGE
#include "bench/LabLanguage.h"
#include "bench/LabOptions.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

// Text as roff shows it: a backslash as itself, and no line that a dot or an apostrophe would make a
// request.
QString Roff(QString text) {
    text.replace(QLatin1Char('\\'), QLatin1String("\\e"));
    if (text.startsWith(QLatin1Char('.')) || text.startsWith(QLatin1Char('\'')))
        text.prepend(QLatin1String("\\&"));
    return text;
}

QString Translated(const char* text) {
    return QCoreApplication::translate("LabOptions", text);
}

QString Synopsis(const QString& program) {
    QString lines = QStringLiteral(".B %1\n").arg(program);
    for (const TLabOptionDeclaration& option : LabOptionTable) {
        lines += QStringLiteral(".RB [ \\-\\-%1").arg(QLatin1String(option.Name));
        if (option.ValueName)
            lines += QStringLiteral("\n.IR %1 ]\n").arg(Roff(Translated(option.ValueName)));
        else
            lines += QStringLiteral(" ]\n");
    }
    return lines + QStringLiteral(".RI [ %1 ]\n").arg(Roff(Translated(LabFileName)));
}

QString Options() {
    QString lines;
    for (const TLabOptionDeclaration& option : LabOptionTable) {
        lines += QStringLiteral(".TP\n");
        if (option.ValueName)
            lines += QStringLiteral(".BI \\-\\-%1 \" %2\"\n")
                         .arg(QLatin1String(option.Name), Roff(Translated(option.ValueName)));
        else
            lines += QStringLiteral(".B \\-\\-%1\n").arg(QLatin1String(option.Name));
        lines += Roff(LabOptionDescription(option)) + QLatin1Char('\n');
    }
    return lines;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: lab_man_options LANGUAGE PROGRAM PAGE.in PAGE\n");
        return 2;
    }
    TLabLanguage language(args[1]);
    if (!language.Known()) {
        std::fprintf(stderr, "lab_man_options: no catalogue for %s\n", qPrintable(args[1]));
        return 2;
    }
    language.Install();
    QFile in(args[3]);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "lab_man_options: cannot read %s\n", qPrintable(args[3]));
        return 1;
    }
    QString page = QString::fromUtf8(in.readAll());
    const QString synopsis = QStringLiteral(".\\\" options: synopsis\n");
    const QString list = QStringLiteral(".\\\" options: list\n");
    if (page.count(synopsis) != 1 || page.count(list) != 1) {
        std::fprintf(stderr, "lab_man_options: %s has no single marker of each kind\n", qPrintable(args[3]));
        return 1;
    }
    page.replace(synopsis, Synopsis(args[2]));
    page.replace(list, Options());
    QFile out(args[4]);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(page.toUtf8()) < 0) {
        std::fprintf(stderr, "lab_man_options: cannot write %s\n", qPrintable(args[4]));
        return 1;
    }
    return 0;
}
