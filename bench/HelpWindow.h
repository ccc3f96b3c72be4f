// THelpWindow: the lab's help beside the bench: the teacher's guide, the keys, and what the program is and
// under which licence; and the teacher's settings: the language the program speaks, and whether the bench
// comes back at the next start.
#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QTabWidget;
class QTextBrowser;

class THelpWindow : public QDialog {
public:
    enum class TPage { Guide, Keys, About };

    // labTitle is the lab's name in Greek, the source language; chooseLanguage is called with the code of
    // a language the user picks ("el", "en").
    THelpWindow(QWidget* parent, QString labTitle, std::function<void(const QString&)> chooseLanguage);

    void ShowPage(TPage page);
    TPage Page() const;
    // Every text again in the language now in force, the guide too.
    void Retranslate();
    // The lab window's font at its zoom, which the help's text follows; the window grows and shrinks with
    // the zoom as the lab window does, as far as the screen has room.
    void SetZoom(const QFont& font, int zoom);

    QTextBrowser* Guide() const { return FGuide; }
    QString KeysText() const;
    QString AboutText() const;
    QComboBox* Language() const { return FLanguage; }
    // The teacher's choice that the bench comes back at every start.
    QCheckBox* BenchComesBack() const { return FComesBack; }

private:
    QString FLabTitle;
    int FZoom = 1;
    QTabWidget* FTabs = nullptr;
    QTextBrowser* FGuide = nullptr;
    QTextBrowser* FKeys = nullptr;
    QLabel* FAbout = nullptr;
    QComboBox* FLanguage = nullptr;
    QCheckBox* FComesBack = nullptr;
};
