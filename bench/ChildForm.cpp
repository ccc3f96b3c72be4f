// The lab window: tool strip, bench and materials menu; building, clearing and placing the waste bin.
#include "ChildForm.h"

#include "BenchItem.h"
#include "WastesBox.h"

#include "platform/Bench.h"
#include "platform/BenchView.h"
#include "platform/Pictures.h"
#include "platform/Sound.h"

#include <QBitmap>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>

namespace {

constexpr int ButtonSize = 34;
constexpr int CleanTop = 1;
constexpr int SubstancesTop = 37;
constexpr int BevelOneY = 35;
constexpr int BevelTwoY = 71;

// A picture with its white pixels left out, for buttons and menu entries.
QIcon TransparentIcon(const QString& pictureName) {
    const QImage image = Pictures::Load(pictureName);
    if (image.isNull()) return QIcon();
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(qRgb(255, 255, 255), Qt::MaskInColor)));
    return QIcon(pixmap);
}

QToolButton* FlatButton(QWidget* parent, int top, const QString& glyph, int glyphSize, const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setGeometry(1, top, ButtonSize, ButtonSize);
    button->setIcon(TransparentIcon(glyph));
    button->setIconSize(QSize(glyphSize, glyphSize));
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void Bevel(QWidget* parent, int y, int width) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(0, y, width, 2);
}

} // namespace

TChildForm::TChildForm(TLabSetup setup, QWidget* parent) : QWidget(parent), FSetup(std::move(setup)) {
    setWindowTitle(FSetup.Title);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setAutoFillBackground(true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* strip = new QFrame(this);
    strip->setObjectName(QStringLiteral("ScrollBoxPanel"));
    strip->setFrameStyle(QFrame::Panel | QFrame::Raised);
    strip->setLineWidth(1);
    strip->setFixedWidth(FSetup.StripWidth);
    layout->addWidget(strip);

    FCleanSB =
        FlatButton(strip, CleanTop, QStringLiteral("CleanSB"), 34, QStringLiteral("Καθάρισμα εργαστηρίου"));
    FCleanSB->setObjectName(QStringLiteral("CleanSB"));
    FSubstancesSB = FlatButton(strip, SubstancesTop, QStringLiteral("SubstancesSB"), 32,
                               QStringLiteral("Υλικά εργαστηρίου"));
    FSubstancesSB->setObjectName(QStringLiteral("SubstancesSB"));
    Bevel(strip, BevelOneY, FSetup.StripWidth);
    Bevel(strip, BevelTwoY, FSetup.StripWidth);
    connect(FCleanSB, &QToolButton::clicked, this, [this] { CleanBench(); });
    connect(FSubstancesSB, &QToolButton::clicked, this, [this] { OpenMaterialsMenu(); });

    FPopup = new QMenu(this);
    FPopup->setObjectName(QStringLiteral("Substancespopup"));
    for (int i = 0; i < static_cast<int>(FSetup.Menu.size()); ++i) {
        const TMenuEntry& entry = FSetup.Menu[static_cast<std::size_t>(i)];
        QAction* action =
            FPopup->addAction(TransparentIcon(QStringLiteral("Menu_") + entry.Name), entry.Caption);
        action->setObjectName(entry.Name);
        action->setEnabled(static_cast<bool>(entry.Create));
        connect(action, &QAction::triggered, this, [this, i] { ChooseMenuEntry(i); });
        if (entry.SeparatorAfter) FPopup->addSeparator();
    }

    resize(FSetup.OuterSize);
}

// Its bench goes with it, and with the bench every transfer: the sound they started must not go on.
TChildForm::~TChildForm() {
    delete FBenchView;
    FBenchView = nullptr;
    PlaySound(nullptr);
}

TBench* TChildForm::Bench() const {
    return FBenchView ? FBenchView->Bench() : nullptr;
}

void TChildForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (FShownOnce) return;
    FShownOnce = true;
    FitOuterSize();
    BuildBench();
    PlaceWasteBin();
}

// A window manager may tell the frame only after the window is shown; it then moves the window.
void TChildForm::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (FShownOnce && !FFrameFitted) FitOuterSize();
}

// The outer size counts the window frame, where a window manager gives one; the window is centred on
// the screen.
void TChildForm::FitOuterSize() {
    const QSize frame = frameGeometry().size() - size();
    if (!frame.isEmpty()) {
        FFrameFitted = true;
        resize(FSetup.OuterSize - frame);
    }
    if (const QScreen* screen = this->screen()) {
        QRect outer(QPoint(), FSetup.OuterSize);
        outer.moveCenter(screen->availableGeometry().center());
        move(outer.topLeft());
    }
}

void TChildForm::BuildBench() {
    FBenchView = new TBenchView(this);
    FBenchView->setObjectName(QStringLiteral("ScrollBox"));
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
}

void TChildForm::CleanBench() {
    PlaySound(nullptr);
    delete FBenchView;
    FBenchView = nullptr;
    BuildBench();
    PlaceWasteBin();
}

TBenchItem* TChildForm::ChooseMenuEntry(int index) {
    if (index < 0 || index >= static_cast<int>(FSetup.Menu.size()) || !Bench()) return nullptr;
    const TMenuEntry& entry = FSetup.Menu[static_cast<std::size_t>(index)];
    if (!entry.Create) return nullptr;
    TBench* bench = Bench();
    TBenchItem* item = entry.Create(bench);
    const TPoint origin = bench->VisibleOrigin();
    item->SetBounds(origin.x + 1, origin.y + 1, item->Width(), item->Height());
    return item;
}

QPoint TChildForm::MaterialsMenuPosition() const {
    return mapToGlobal(QPoint(FSetup.StripWidth + 2, SubstancesTop + 2));
}

void TChildForm::OpenMaterialsMenu() {
    FPopup->popup(MaterialsMenuPosition());
}
