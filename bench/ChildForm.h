// TChildForm: the lab window both labs share: the tool strip with its four buttons, the white scrolling
// bench and the materials menu. Opens centred on the screen; the lab hands in what differs. The whole
// window can be magnified in whole steps, for a projector.
#pragma once

#include "LabSetup.h"

#include <QWidget>

#include <memory>

class QAction;
class QFrame;
class QMenu;
class QStyle;
class QToolButton;
class THelpWindow;
class TBench;
class TBenchView;
class TBenchItem;
class TBenchFileActions;
class TUndoHistory;
class TNotebook;
class TNotebookWindow;

class TChildForm : public QWidget {
public:
    explicit TChildForm(TLabSetup setup, QWidget* parent = nullptr);
    ~TChildForm() override;

    TBench* Bench() const;
    TBenchView* BenchView() const { return FBenchView; }
    QMenu* SubstancesPopup();
    QToolButton* CleanButton() const { return FCleanSB; }
    QToolButton* SubstancesButton() const { return FSubstancesSB; }
    QToolButton* HelpButton() const { return FHelpSB; }
    QToolButton* NotebookButton() const { return FNotebookSB; }
    const TLabSetup& Setup() const { return FSetup; }

    // The menu's actions, for tests and for the popup: creates entry i at (1, 1) of the visible bench.
    TBenchItem* ChooseMenuEntry(int index);
    // Stops the sound, destroys the bench with all on it, and builds a fresh one with a new waste bin.
    void CleanBench();
    // The same with a bench made elsewhere (read from a file), which comes with its waste bin.
    void ReplaceBench(TBenchView* view);
    TBenchFileActions* FileActions() const { return FFileActions; }
    TUndoHistory* Undo() const { return FUndo; }
    // The lab notebook: kept by the window, so it outlives a cleared bench.
    TNotebook& Notebook() const { return *FNotebook; }
    // F9 and the notebook button: the notebook's window beside this one, made when first asked for.
    void ToggleNotebook();
    TNotebookWindow* NotebookWindow() const { return FNotebookWindow; }
    // Opens the materials menu 2 pixels right of the tool strip and 2 below the top of its button.
    void OpenMaterialsMenu();
    QPoint MaterialsMenuPosition() const;

    // Whole steps from 1 to 4 (Ctrl+plus, Ctrl+minus, Ctrl+0): the bench, every item, the tool strip, its
    // glyphs and the menu grow together, each picture pixel a square; the window grows with them, never
    // beyond its screen's available area (a larger step asked for is not taken), and stays on the screen.
    // The title names a factor above 1.
    int Zoom() const { return FZoom; }
    void SetZoom(int zoom);

    // F1 and the help button: the help window, made when first asked for, at its guide.
    void ShowHelp();
    THelpWindow* HelpWindow() const { return FHelp; }
    // Puts the language in force and remembered, and says everything on the window again in it; the bench
    // keeps every item where and as it is, the labels of its bottles and boxes in the new words.
    void ChooseLanguage(const QString& lang);

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void FitOuterSize();
    void BuildBench(TBenchView* view);
    void PlaceWasteBin();
    void ApplyZoom();
    void ShowZoomInTitle();
    void ZoomMenu();
    QFont ZoomedFont() const;
    void Retranslate();
    void ShowTexts();

    TLabSetup FSetup;
    TBenchView* FBenchView = nullptr;
    QToolButton* FCleanSB = nullptr;
    QToolButton* FSubstancesSB = nullptr;
    QToolButton* FHelpSB = nullptr;
    QToolButton* FNotebookSB = nullptr;
    THelpWindow* FHelp = nullptr;
    QMenu* FPopup = nullptr;
    QFrame* FStrip = nullptr;
    QFrame* FBevels[4] = {nullptr, nullptr, nullptr, nullptr};
    QStyle* FMenuStyle = nullptr;
    TBenchFileActions* FFileActions = nullptr;
    TUndoHistory* FUndo = nullptr;
    std::unique_ptr<TNotebook> FNotebook;
    TNotebookWindow* FNotebookWindow = nullptr;
    QAction* FNotebookKey = nullptr;
    int FZoom = 1;
    bool FShownOnce = false;
    bool FFrameFitted = false;
};
