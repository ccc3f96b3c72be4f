// TChildForm: the lab window both labs share: the tool strip with its buttons, the white scrolling
// bench and the materials menu. Opens centred on the screen; the lab hands in what differs. The whole
// window can be magnified in whole steps, for a projector.
#pragma once

#include "LabSetup.h"

#include <QWidget>

#include <memory>
#include <vector>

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
class TAutosave;
class TNotebook;
class TNoteTaker;
class TNotebookWindow;

class TChildForm : public QWidget {
public:
    explicit TChildForm(TLabSetup setup, QWidget* parent = nullptr);
    ~TChildForm() override;

    TBench* Bench() const;
    TBenchView* BenchView() const { return FBenchView; }
    QMenu* SubstancesPopup();
    // A button of the tool strip by its picture's name ("CleanSB"); nullptr for none.
    QToolButton* ToolButton(const char* name) const;
    QToolButton* CleanButton() const { return ToolButton("CleanSB"); }
    QToolButton* SubstancesButton() const { return ToolButton("SubstancesSB"); }
    QToolButton* HelpButton() const { return ToolButton("HelpSB"); }
    QToolButton* NotebookButton() const { return ToolButton("NotebookSB"); }
    // The tool strip's buttons from the top down.
    const std::vector<QToolButton*>& ToolButtons() const { return FButtons; }
    // Enables and disables the buttons that can be pressed only at times (undo, redo) as the bench is now.
    void ShowToolStates();
    const TLabSetup& Setup() const { return FSetup; }

    // The menu's actions, for tests and for the popup: creates entry i at (1, 1) of the visible bench.
    TBenchItem* ChooseMenuEntry(int index);
    // Stops the sound, destroys the bench with all on it, and builds a fresh one with a new waste bin.
    void CleanBench();
    // The same with a bench made elsewhere (read from a file), which comes with its waste bin.
    void ReplaceBench(TBenchView* view);
    TBenchFileActions* FileActions() const { return FFileActions; }
    TUndoHistory* Undo() const { return FUndo; }
    // The programs' autosave, told after every check of the undo history; none in a window of the tests
    // unless one is given. The window owns it.
    void KeepAutosave(TAutosave* autosave);
    TAutosave* Autosave() const { return FAutosave; }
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
    // Moves the window by the offset, to make room beside it. The program's own placing ends the wait for
    // a window manager's frame, so the window is not centred again.
    void MoveAside(QPoint offset);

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
    void ShowTableHeaders();

    TLabSetup FSetup;
    TBenchView* FBenchView = nullptr;
    std::vector<QToolButton*> FButtons;
    THelpWindow* FHelp = nullptr;
    QMenu* FPopup = nullptr;
    QFrame* FStrip = nullptr;
    std::vector<QFrame*> FBevels;
    QStyle* FMenuStyle = nullptr;
    TBenchFileActions* FFileActions = nullptr;
    TUndoHistory* FUndo = nullptr;
    TAutosave* FAutosave = nullptr;
    std::unique_ptr<TNotebook> FNotebook;
    std::unique_ptr<TNoteTaker> FNoteTaker;
    TNotebookWindow* FNotebookWindow = nullptr;
    QAction* FNotebookKey = nullptr;
    int FZoom = 1;
    bool FShownOnce = false;
    bool FFrameFitted = false;
};
