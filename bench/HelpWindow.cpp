// The help window: its three pages, made in the language in force, and the teacher's settings below them.
#include "HelpWindow.h"

#include "Autosave.h"
#include "LanguageChoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The guide of the language in force, embedded; a language without its own guide reads the English one.
QUrl GuideSource() {
    // Asked anew at each call, so after a change of language Retranslate has only to call this
    // again to get the other guide.
    const QString lang = LanguageChoice::InUse();
    return QUrl(lang == QLatin1String("el") ? QStringLiteral("qrc:/guide/el.html")
                                            : QStringLiteral("qrc:/guide/en.html"));
}

} // namespace

// Builds the widgets once, the tabs and the check box without words; Retranslate fills them in at
// the end and again at each change of language. The title is kept in Greek, because AboutText
// looks up its translation each time.
THelpWindow::THelpWindow(QWidget* parent, QString labTitle,
                         std::function<void(const QString&)> chooseLanguage)
    : QDialog(parent), FLabTitle(std::move(labTitle)) {
    setObjectName(QStringLiteral("HelpWindow"));
    auto* layout = new QVBoxLayout(this);
    FTabs = new QTabWidget(this);
    FGuide = new QTextBrowser(FTabs);
    FGuide->setObjectName(QStringLiteral("Guide"));
    FKeys = new QTextBrowser(FTabs);
    FKeys->setObjectName(QStringLiteral("Keys"));
    FAbout = new QLabel(FTabs);
    FAbout->setObjectName(QStringLiteral("About"));
    FAbout->setWordWrap(true);
    FAbout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    FAbout->setMargin(12);
    FAbout->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // The order of the tabs must be that of TPage, since ShowPage and Page cast between the two:
    // Guide is 0, Keys 1, About 2. Retranslate names the tabs by the same numbers.
    FTabs->addTab(FGuide, QString());
    FTabs->addTab(FKeys, QString());
    FTabs->addTab(FAbout, QString());
    layout->addWidget(FTabs, 1);

    // Named in both languages, so that it is found whichever one is in force.
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Γλώσσα / Language:"), this);
    FLanguage = new QComboBox(this);
    FLanguage->setObjectName(QStringLiteral("Language"));
    // Each entry carries its language code as data; the choice below and Retranslate go by the
    // code, not by the name shown.
    for (const QString& lang : LanguageChoice::Offered())
        FLanguage->addItem(LanguageChoice::NativeName(lang), lang);
    label->setBuddy(FLanguage);
    row->addWidget(label);
    row->addWidget(FLanguage);
    row->addStretch(1);
    layout->addLayout(row);
    // On a line of its own, so that the window's least width stays that of its widest line at every zoom.
    FComesBack = new QCheckBox(this);
    FComesBack->setObjectName(QStringLiteral("BenchComesBack"));
    // Also runs when Retranslate's setChecked changes the box; the value written is then the one
    // just read from Autosave.
    connect(FComesBack, &QCheckBox::toggled, this, [](bool on) { Autosave::SetComesBack(on); });
    layout->addWidget(FComesBack);
    // The activated signal comes only from the user's pick, not from setCurrentIndex, so
    // Retranslate can select an entry without calling chooseLanguage. The function is captured by
    // copy because the parameter ends with the constructor.
    connect(FLanguage, &QComboBox::activated, this, [this, chooseLanguage](int index) {
        const QString lang = FLanguage->itemData(index).toString();
        if (lang != LanguageChoice::InUse()) chooseLanguage(lang);
    });

    // The size at zoom 1, FZoom's first value, from which SetZoom scales.
    resize(640, 520);
    Retranslate();
}

void THelpWindow::ShowPage(TPage page) {
    FTabs->setCurrentIndex(static_cast<int>(page));
}

THelpWindow::TPage THelpWindow::Page() const {
    return static_cast<TPage>(FTabs->currentIndex());
}

// Reads the language and the autosave setting from where they are kept, so it must run after a new
// language is in force, and only once all the widgets exist.
void THelpWindow::Retranslate() {
    setWindowTitle(QCoreApplication::translate("THelpWindow", "Βοήθεια"));
    FTabs->setTabText(0, QCoreApplication::translate("THelpWindow", "Οδηγός"));
    FTabs->setTabText(1, QCoreApplication::translate("THelpWindow", "Πλήκτρα"));
    FTabs->setTabText(2, QCoreApplication::translate("THelpWindow", "Σχετικά"));
    FGuide->setSource(GuideSource());
    FKeys->setPlainText(KeysText());
    FAbout->setText(AboutText());
    // findData gives -1 for a language that is not offered; the first entry is then selected
    // instead of leaving the box blank.
    FLanguage->setCurrentIndex(std::max(0, FLanguage->findData(LanguageChoice::InUse())));
    FComesBack->setText(
        QCoreApplication::translate("THelpWindow", "Ο πάγκος επανέρχεται στην επόμενη εκκίνηση"));
    FComesBack->setChecked(Autosave::ComesBack());
}

void THelpWindow::SetZoom(const QFont& font, int zoom) {
    setFont(font);
    // The layout's least size follows the new font now, not at its next turn: else a window going back to
    // a smaller font keeps the larger one's least width.
    if (layout()) layout()->activate();
    // Scales the present size, so a window the user has resized keeps its proportion: 640 by 520
    // at zoom 1 becomes 1280 by 1040 at 2, then 1920 by 1560 at 3. The zoom divides at the next
    // call, so it must not be 0.
    QSize wanted = size() * zoom / FZoom;
    FZoom = zoom;
    // Width and height are limited separately: 1280 by 1040 where 1920 by 1000 is available
    // becomes 1280 by 1000.
    if (const QScreen* screen = this->screen()) wanted = wanted.boundedTo(screen->availableGeometry().size());
    resize(wanted);
}

// The joined literals are one translation key; a change to any character here needs the same
// change in the catalogues, or the Greek is shown.
QString THelpWindow::KeysText() const {
    return QCoreApplication::translate(
        "THelpWindow",
        "Tab, Shift+Tab: το επόμενο ή το προηγούμενο κουμπί ή αντικείμενο του πάγκου\n"
        "Διάστημα ή Enter σε κουμπί: πάτημα του κουμπιού\n"
        "Βέλη: μετακίνηση του αντικειμένου κατά ένα σημείο, με Shift κατά δέκα\n"
        "Διάστημα: κλικ στο αντικείμενο (σταματά το άδειασμα, το κατεβάζει από τον ζυγό, βγάζει το "
        "πυκνόμετρο ή τη ράβδο)\n"
        "Shift+Διάστημα: διπλό κλικ\n"
        "Enter: σήκωμα του αντικειμένου για να δράσει σε άλλο· Tab ή βέλη: ο επόμενος στόχος που το "
        "δέχεται· Enter: άδειασμα, ζύγισμα, ανάδευση ή πέταγμα· Esc: επιστροφή\n"
        "Delete: στον κάδο απορριμμάτων\n"
        "Ctrl+S: αποθήκευση του πάγκου σε αρχείο · Ctrl+Shift+S: με άλλο όνομα · Ctrl+O: άνοιγμα αρχείου\n"
        "Ctrl+Z: αναίρεση · Ctrl+Shift+Z, Ctrl+Y: επανάληψη\n"
        "Ctrl+συν, Ctrl+πλην, Ctrl+0: μεγέθυνση του παραθύρου\n"
        "F1: αυτή η βοήθεια · F9: το σημειωματάριο εργαστηρίου · Ctrl+C σε αυτό: αντιγραφή των επιλεγμένων "
        "γραμμών\n"
        "Ctrl+Q, Ctrl+W: κλείσιμο");
}

QString THelpWindow::AboutText() const {
    // The title is translated on its own, in the "Lab" context, and escaped because the label
    // reads the result as HTML. One arg call fills all three places in a single pass, so a percent
    // sign in the title is not taken for a place. qVersion names the Qt running now, not the one
    // built against.
    return QCoreApplication::translate(
               "THelpWindow",
               "<h3>%1</h3><p>Έκδοση %2</p>"
               "<p>Ελεύθερο λογισμικό με την άδεια GNU General Public License, έκδοση 3 ή νεότερη "
               "(GPL-3.0-or-later): μπορείτε να το μοιράζεστε και να το αλλάζετε με τους όρους της.</p>"
               "<p>Τις εικόνες και τους ήχους τους σχεδίασαν και τους έφτιαξαν τα εργαλεία του ίδιου του "
               "έργου (tools/artwork), με την ίδια άδεια.</p>"
               "<p>Χρησιμοποιεί τη Qt %3 με την άδεια GNU LGPL.</p>")
        .arg(QCoreApplication::translate("Lab", FLabTitle.toUtf8().constData()).toHtmlEscaped(),
             QStringLiteral(LABS_VERSION), QString::fromLatin1(qVersion()));
}
