// The lab windows as the tests open them, and the items their materials menu makes.
#include "tests/support/LabWindows.h"

#include "bench/BenchItem.h"
#include "dissolving/MiscibilityForm.h"
#include "platform/Bench.h"
#include "solutions/SolutionForm.h"

#include <QApplication>

namespace LabWindows {

// Makes a lab's window and gives the tests its items by menu name. Open builds on Make and adds
// the showing, and the caller owns the window returned. FromMenu turns a name into an index and
// lets the form make the item.
std::unique_ptr<TChildForm> Make(TLab lab) {
    // The lab is set first, so that it is already current while the form's constructor runs.
    SetCurrentLab(lab);
    if (lab == TLab::Solutions) return std::make_unique<TSolutionForm>();
    return std::make_unique<TMiscibilityForm>();
}

std::unique_ptr<TChildForm> Make(bool solutions) {
    return Make(solutions ? TLab::Solutions : TLab::Dissolving);
}

std::unique_ptr<TChildForm> Open(TLab lab) {
    std::unique_ptr<TChildForm> form = Make(lab);
    form->show();
    return form;
}

std::unique_ptr<TChildForm> Open(bool solutions) {
    return Open(solutions ? TLab::Solutions : TLab::Dissolving);
}

void Activate(TChildForm& form) {
    QApplication::setActiveWindow(&form);
    QCoreApplication::processEvents();
}

int EntryIndex(const TChildForm& form, const QString& name) {
    const auto& menu = form.Setup().Menu;
    // The match is exact, and the first of several entries with the same name wins.
    for (std::size_t i = 0; i < menu.size(); ++i)
        if (menu[i].Name == name) return static_cast<int>(i);
    return -1;
}

TBenchItem* FromMenu(TChildForm& form, const QString& name) {
    // An unknown name is passed on as -1, so ChooseMenuEntry has to accept that index.
    return form.ChooseMenuEntry(EntryIndex(form, name));
}

TBenchItem* FromMenu(TChildForm& form, const QString& name, int left, int top) {
    TBenchItem* item = FromMenu(form, name);
    // SetBounds takes all four values, so the item's own size is handed back to change only its
    // place.
    if (item) item->SetBounds(left, top, item->Width(), item->Height());
    return item;
}

TBenchItem* WasteBin(const TBench& bench) {
    for (TGraphicControl* control : bench.Controls())
        if (auto* item = dynamic_cast<TBenchItem*>(control); item && item->Kind() == TItemKind::WastesBox)
            return item;
    return nullptr;
}

} // namespace LabWindows
