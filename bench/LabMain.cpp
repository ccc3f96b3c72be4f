// Program start shared by both labs.
#include "LabMain.h"

#include "ChildForm.h"

#include <QApplication>

#include <memory>

int RunLab(int argc, char** argv, TLab lab, const std::function<TChildForm*()>& createForm) {
    QApplication app(argc, argv);
    SetCurrentLab(lab);
    std::unique_ptr<TChildForm> form(createForm());
    // The application title is what the taskbar shows; it equals the window caption.
    QApplication::setApplicationName(form->Setup().Title);
    QApplication::setApplicationDisplayName(form->Setup().Title);
    form->show();
    return app.exec();
}
