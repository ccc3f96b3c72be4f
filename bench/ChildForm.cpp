// The lab window: tool strip, bench, materials menu and help; building, clearing and placing the waste bin.
#include "ChildForm.h"

#include "Autosave.h"
#include "BenchFileActions.h"
#include "BenchItem.h"
#include "HelpWindow.h"
#include "LanguageChoice.h"
#include "NoteTaker.h"
#include "Notebook.h"
#include "NotebookWindow.h"
#include "ReagentContainer.h"
#include "UndoHistory.h"
#include "WastesBox.h"
#include "ZoomFit.h"

#include "platform/Bench.h"
#include "platform/BenchView.h"
#include "platform/Messages.h"
#include "platform/Pictures.h"
#include "platform/Sound.h"

#include "core/Substances.h"

#include "LabOptions.h"

#include "platform/PixelIconEngine.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QProxyStyle>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>

namespace {

// The tool strip at 1x: a button every RowPitch pixels from the top, a bevel under each.
constexpr int ButtonSize = 34;
constexpr int ButtonTop = 1;
constexpr int RowPitch = 36;
constexpr int BevelBelow = 34; // from the button's top

constexpr int MenuPicture = 16;

// One button of the tool strip: its picture (also its object name), the picture's size at 1x, its hint
// in Greek (translated where it is shown), what it does, and when it can be pressed (always, for none).
struct TToolRow {
    const char* Name;
    int Glyph;
    const char* Hint;
    void (*Act)(TChildForm&);
    bool (*Enabled)(const TChildForm&) = nullptr;
};

// The strip from the top down; a button is one row here.
const TToolRow ToolRows[] = {
    {"CleanSB", 34, QT_TRANSLATE_NOOP("TChildForm", "Καθάρισμα εργαστηρίου"),
     [](TChildForm& form) { form.CleanBench(); }},
    {"SubstancesSB", 32, QT_TRANSLATE_NOOP("TChildForm", "Υλικά εργαστηρίου"),
     [](TChildForm& form) { form.OpenMaterialsMenu(); }},
    {"HelpSB", 32, QT_TRANSLATE_NOOP("TChildForm", "Βοήθεια"), [](TChildForm& form) { form.ShowHelp(); }},
    {"SaveSB", 32, QT_TRANSLATE_NOOP("TChildForm", "Αποθήκευση πάγκου"),
     [](TChildForm& form) { form.FileActions()->Save(); }},
    {"OpenSB", 32, QT_TRANSLATE_NOOP("TChildForm", "Άνοιγμα πάγκου"),
     [](TChildForm& form) { form.FileActions()->Open(); }},
    {"UndoSB", 32, QT_TRANSLATE_NOOP("TChildForm", "Αναίρεση"), [](TChildForm& form) { form.Undo()->Undo(); },
     [](const TChildForm& form) { return form.Undo()->CanUndo(); }},
    {"RedoSB", 32, QT_TRANSLATE_NOOP("TChildForm", "Επανάληψη"),
     [](TChildForm& form) { form.Undo()->Redo(); },
     [](const TChildForm& form) { return form.Undo()->CanRedo(); }},
    {"NotebookSB", 32, QT_TRANSLATE_NOOP("TChildForm", "Σημειωματάριο εργαστηρίου"),
     [](TChildForm& form) { form.ToggleNotebook(); }},
};

// A picture with its white pixels left out, for buttons and menu entries; magnified only pixel by pixel,
// and read when it is first shown.
QIcon TransparentIcon(const QString& pictureName) {
    return PixelIcon([pictureName] { return Pictures::Load(pictureName); });
}

// A tool button the keyboard presses with Return and Enter as well as Space.
class TStripButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            event->modifiers() == Qt::NoModifier) {
            click();
            return;
        }
        QToolButton::keyPressEvent(event);
    }
};

// Named by its hint for a screen reader too, and reached with Tab.
QToolButton* FlatButton(QWidget* parent, const QString& glyph, const QString& hint) {
    auto* button = new TStripButton(parent);
    button->setAutoRaise(true);
    button->setIcon(TransparentIcon(glyph));
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QFrame* Bevel(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The menu's pictures are the style's small icons; magnified, they grow with the window.
class TZoomedMenuStyle : public QProxyStyle {
public:
    int Zoom = 1;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_SmallIconSize) return MenuPicture * Zoom;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QList<QKeySequence> Keys(std::initializer_list<QKeyCombination> keys) {
    QList<QKeySequence> sequences;
    for (QKeyCombination key : keys)
        sequences << QKeySequence(key);
    return sequences;
}

} // namespace

TChildForm::TChildForm(TLabSetup setup, QWidget* parent)
    : QWidget(parent), FSetup(std::move(setup)), FNotebook(std::make_unique<TNotebook>()),
      FNoteTaker(std::make_unique<TNoteTaker>(*FNotebook)) {
    FNoteTaker->SetTable(FSetup.TableRows, FSetup.TableColumns);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setAutoFillBackground(true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    FStrip = new QFrame(this);
    FStrip->setObjectName(QStringLiteral("ScrollBoxPanel"));
    FStrip->setFrameStyle(QFrame::Panel | QFrame::Raised);
    layout->addWidget(FStrip);

    // Their hints are given with the window's other texts.
    for (const TToolRow& row : ToolRows) {
        QToolButton* button = FlatButton(FStrip, QLatin1String(row.Name), QString());
        button->setObjectName(QLatin1String(row.Name));
        connect(button, &QToolButton::clicked, this, [this, act = row.Act] { act(*this); });
        FButtons.push_back(button);
        FBevels.push_back(Bevel(FStrip));
    }

    const auto zoomAction = [this](std::initializer_list<QKeyCombination> keys, auto step) {
        auto* action = new QAction(this);
        action->setShortcuts(Keys(keys));
        connect(action, &QAction::triggered, this, [this, step] { SetZoom(step(FZoom)); });
        addAction(action);
    };
    // Where plus needs Shift, Ctrl with the plus key is Ctrl+=; the keypad's keys match these too.
    zoomAction({Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}, [](int zoom) { return zoom + 1; });
    zoomAction({Qt::CTRL | Qt::Key_Minus}, [](int zoom) { return zoom - 1; });
    zoomAction({Qt::CTRL | Qt::Key_0}, [](int) { return 1; });

    const auto keyAction = [this](std::initializer_list<QKeyCombination> keys, auto act) {
        auto* action = new QAction(this);
        action->setShortcuts(Keys(keys));
        connect(action, &QAction::triggered, this, act);
        addAction(action);
    };
    keyAction({Qt::Key_F1}, [this] { ShowHelp(); });
    FNotebookKey = new QAction(this);
    FNotebookKey->setShortcut(QKeySequence(Qt::Key_F9));
    connect(FNotebookKey, &QAction::triggered, this, [this] { ToggleNotebook(); });
    addAction(FNotebookKey);
    FFileActions = new TBenchFileActions(*this);
    FUndo = new TUndoHistory(*this);
    FUndo->OnChecked = [this](bool changed) {
        ShowToolStates();
        if (FAutosave) FAutosave->Checked(changed, FUndo->PourSeen());
    };
    ShowTexts();
    ShowToolStates();
    keyAction({Qt::CTRL | Qt::Key_Q, Qt::CTRL | Qt::Key_W}, [this] { close(); });

    ApplyZoom();
    resize(FSetup.OuterSize);
}

void TChildForm::KeepAutosave(TAutosave* autosave) {
    FAutosave = autosave;
    FAutosave->Start();
}

void TChildForm::ShowHelp() {
    if (!FHelp) {
        FHelp = new THelpWindow(this, FSetup.Title, [this](const QString& lang) { ChooseLanguage(lang); });
        FHelp->ShowPage(THelpWindow::TPage::Guide);
        FHelp->SetZoom(ZoomedFont(), FZoom);
    }
    FHelp->show();
    FHelp->raise();
    FHelp->activateWindow();
}

void TChildForm::ToggleNotebook() {
    if (!FNotebookWindow) {
        FNotebookWindow = new TNotebookWindow(*FNotebook, this, FSetup.Title);
        FNotebookWindow->SetZoom(FZoom);
        // F9 hides it again from its own window too.
        FNotebookWindow->addAction(FNotebookKey);
    }
    FNotebookWindow->setVisible(!FNotebookWindow->isVisible());
}

void TChildForm::ChooseLanguage(const QString& lang) {
    if (!LanguageChoice::Switch(lang)) return;
    Retranslate();
    if (FHelp) FHelp->Retranslate();
    if (FNotebookWindow) FNotebookWindow->Retranslate();
}

// The items' hints are translated as they are shown; the bottles and boxes on the bench take the labels of
// the new language, and everything else stays as it is.
void TChildForm::Retranslate() {
    ShowTexts();
    if (TBench* bench = Bench())
        for (TGraphicControl* control : bench->Controls())
            if (auto* container = dynamic_cast<TReagentContainer*>(control)) container->ShowPictureLanguage();
    QGuiApplication::setApplicationDisplayName(
        QCoreApplication::translate("Lab", FSetup.Title.toUtf8().constData()));
    // Made again in the new language when next opened.
    delete FPopup;
    FPopup = nullptr;
    delete FMenuStyle;
    FMenuStyle = nullptr;
}

// The lab's texts are Greek, and translated where they are shown.
void TChildForm::ShowTexts() {
    ShowZoomInTitle();
    for (std::size_t i = 0; i < FButtons.size(); ++i) {
        FButtons[i]->setToolTip(QCoreApplication::translate("TChildForm", ToolRows[i].Hint));
        FButtons[i]->setAccessibleName(FButtons[i]->toolTip());
    }
    ShowTableHeaders();
}

// A substance is named in the table as the lab's menu names it.
void TChildForm::ShowTableHeaders() {
    if (FSetup.TableRows.empty()) return;
    const auto names = [this](const std::vector<TMatterCode>& codes) {
        std::vector<QString> names;
        for (TMatterCode code : codes) {
            const TSubstance* s = SubstanceOf(code);
            const TSubstanceOffer& offer = FSetup.Lab == TLab::Solutions ? s->Solutions : s->Dissolving;
            names.push_back(QCoreApplication::translate("Lab", offer.MenuCaption));
        }
        return names;
    };
    FNotebook->SetTableHeaders(names(FSetup.TableRows), names(FSetup.TableColumns));
}

void TChildForm::ShowToolStates() {
    for (std::size_t i = 0; i < FButtons.size(); ++i)
        if (ToolRows[i].Enabled) FButtons[i]->setEnabled(ToolRows[i].Enabled(*this));
}

QToolButton* TChildForm::ToolButton(const char* name) const {
    for (std::size_t i = 0; i < FButtons.size(); ++i)
        if (qstrcmp(ToolRows[i].Name, name) == 0) return FButtons[i];
    return nullptr;
}

// Its bench goes with it, and with the bench every transfer: the sound they started must not go on.
TChildForm::~TChildForm() {
    // Before the notebook it listens to.
    delete FNotebookWindow;
    delete FBenchView;
    FBenchView = nullptr;
    PlaySound(nullptr);
}

TBench* TChildForm::Bench() const {
    return FBenchView ? FBenchView->Bench() : nullptr;
}

// Centred before the window exists, so that it is made where it will stand: moved after, it would wait
// for the display to confirm the move before its first frame.
void TChildForm::setVisible(bool visible) {
    if (visible && !FShownOnce && !testAttribute(Qt::WA_WState_Created)) FitOuterSize();
    QWidget::setVisible(visible);
}

void TChildForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (FShownOnce) return;
    FShownOnce = true;
    FitOuterSize();
    FNotebook->SetSeconds(0);
    BuildBench(new TBenchView(this));
    PlaceWasteBin();
    FUndo->Check();
}

// A window manager may tell the frame only after the window is shown; it then moves the window.
void TChildForm::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (FShownOnce && !FFrameFitted) FitOuterSize();
}

void TChildForm::MoveAside(QPoint offset) {
    FFrameFitted = true;
    move(pos() + offset);
}

// The outer size counts the window frame, where a window manager gives one; the window is centred on
// the screen.
void TChildForm::FitOuterSize() {
    const QSize frame = frameGeometry().size() - size();
    if (!frame.isEmpty()) {
        FFrameFitted = true;
        resize((FSetup.OuterSize - frame) * FZoom);
    }
    if (const QScreen* screen = this->screen()) {
        QRect outer(QPoint(), size() + frame);
        outer.moveCenter(screen->availableGeometry().center());
        move(KeptInside(outer, screen->availableGeometry()));
    }
}

void TChildForm::BuildBench(TBenchView* view) {
    FBenchView = view;
    FBenchView->setObjectName(QStringLiteral("ScrollBox"));
    // The keyboard goes to the bench's surface, past the scroll box around it.
    FBenchView->setFocusPolicy(Qt::NoFocus);
    FBenchView->Surface()->setAccessibleName(QCoreApplication::translate("TChildForm", "Πάγκος εργαστηρίου"));
    FBenchView->SetZoom(FZoom);
    FUndo->Watch(*FBenchView->Bench());
    FNoteTaker->Attach(FBenchView->Bench());
    static_cast<QHBoxLayout*>(layout())->addWidget(FBenchView, 1);
    // Shown first: a hidden widget is not laid out, and the waste bin is placed from the bench's size.
    FBenchView->show();
    layout()->activate();
}

void TChildForm::PlaceWasteBin() {
    TBench* bench = Bench();
    auto* bin = new TWastesBox(bench, FSetup.BinPicture, FSetup.BinRules);
    const TPoint origin = bench->VisibleOrigin();
    bin->SetBounds(origin.x + bench->ClientWidth() - bin->Width(),
                   origin.y + bench->ClientHeight() - bin->Height(), bin->Width(), bin->Height());
    bench->SetDiscardTarget(bin);
}

void TChildForm::CleanBench() {
    FNoteTaker->Cleared();
    PlaySound(nullptr);
    delete FBenchView;
    FBenchView = nullptr;
    BuildBench(new TBenchView(this));
    PlaceWasteBin();
    FUndo->Check();
}

void TChildForm::ReplaceBench(TBenchView* view) {
    PlaySound(nullptr);
    delete FBenchView;
    BuildBench(view);
    FUndo->Check();
}

TBenchItem* TChildForm::ChooseMenuEntry(int index) {
    if (index < 0 || index >= static_cast<int>(FSetup.Menu.size()) || !Bench()) return nullptr;
    const TMenuEntry& entry = FSetup.Menu[static_cast<std::size_t>(index)];
    if (!entry.Create) return nullptr;
    TBench* bench = Bench();
    TBenchItem* item = entry.Create(bench);
    item->Caption = entry.Caption;
    const TPoint origin = bench->VisibleOrigin();
    item->SetBounds(origin.x + 1, origin.y + 1, item->Width(), item->Height());
    FNoteTaker->Added(*item);
    FUndo->Check();
    return item;
}

QPoint TChildForm::MaterialsMenuPosition() const {
    return mapToGlobal(QPoint((FSetup.StripWidth + 2) * FZoom, SubstancesButton()->y() + 2 * FZoom));
}

// The factor asked for, or the largest below it at which the whole window still fits on its screen.
void TChildForm::SetZoom(int zoom) {
    zoom = std::clamp(zoom, MinZoom, MaxZoom);
    // The window keeps its shape: before it is shown it is the lab's size magnified, later whatever size
    // the pupil gave it, magnified by the same step.
    const QSize inner = FShownOnce ? size() : FSetup.OuterSize * FZoom;
    const QSize frame = frameGeometry().size() - size();
    if (const QScreen* screen = this->screen())
        zoom = FittingZoom(inner, FZoom, frame, screen->availableGeometry().size(), zoom);
    if (zoom == FZoom) return;
    const int before = FZoom;
    FZoom = zoom;
    ApplyZoom();
    ShowZoomInTitle();
    resize(inner * FZoom / before);
    if (FShownOnce)
        if (const QScreen* screen = this->screen())
            move(KeptInside(QRect(pos(), size() + frame), screen->availableGeometry()));
}

void TChildForm::ShowZoomInTitle() {
    const QString title = QCoreApplication::translate("Lab", FSetup.Title.toUtf8().constData());
    setWindowTitle(FZoom == 1 ? title : QStringLiteral("%1 (×%2)").arg(title).arg(FZoom));
}

// Everything on the tool strip where it is at 1x, times the zoom.
void TChildForm::ApplyZoom() {
    const int z = FZoom;
    FStrip->setFixedWidth(FSetup.StripWidth * z);
    FStrip->setLineWidth(z);
    for (std::size_t i = 0; i < FButtons.size(); ++i) {
        const int top = ButtonTop + RowPitch * static_cast<int>(i);
        FButtons[i]->setGeometry(z, top * z, ButtonSize * z, ButtonSize * z);
        FButtons[i]->setIconSize(QSize(ToolRows[i].Glyph, ToolRows[i].Glyph) * z);
        FBevels[i]->setGeometry(0, (top + BevelBelow) * z, FSetup.StripWidth * z, 2 * z);
        FBevels[i]->setLineWidth(z);
    }
    if (FPopup) ZoomMenu();
    // The hints of the buttons and the items are read from the back of the room too.
    QToolTip::setFont(ZoomedFont());
    if (FBenchView) FBenchView->SetZoom(z);
    if (FHelp) FHelp->SetZoom(ZoomedFont(), z);
    if (FNotebookWindow) FNotebookWindow->SetZoom(z);
}

void TChildForm::OpenMaterialsMenu() {
    SubstancesPopup()->popup(MaterialsMenuPosition());
}

// Made when it is first opened (or looked at), so that the window shows without waiting for it.
QMenu* TChildForm::SubstancesPopup() {
    if (FPopup) return FPopup;
    FPopup = new QMenu(this);
    FPopup->setObjectName(QStringLiteral("Substancespopup"));
    FMenuStyle = new TZoomedMenuStyle;
    FMenuStyle->setParent(this);
    FPopup->setStyle(FMenuStyle);
    for (int i = 0; i < static_cast<int>(FSetup.Menu.size()); ++i) {
        const TMenuEntry& entry = FSetup.Menu[static_cast<std::size_t>(i)];
        QAction* action =
            FPopup->addAction(TransparentIcon(QStringLiteral("Menu_") + entry.Name),
                              QCoreApplication::translate("Lab", entry.Caption.toUtf8().constData()));
        action->setObjectName(entry.Name);
        action->setEnabled(static_cast<bool>(entry.Create));
        connect(action, &QAction::triggered, this, [this, i] { ChooseMenuEntry(i); });
        if (entry.SeparatorAfter) FPopup->addSeparator();
    }
    ZoomMenu();
    return FPopup;
}

void TChildForm::ZoomMenu() {
    static_cast<TZoomedMenuStyle*>(FMenuStyle)->Zoom = FZoom;
    FPopup->setFont(ZoomedFont());
}

QFont TChildForm::ZoomedFont() const {
    QFont zoomed = font();
    zoomed.setPointSizeF(zoomed.pointSizeF() * FZoom);
    return zoomed;
}
