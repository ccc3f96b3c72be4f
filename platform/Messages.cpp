// Message boxes: the modal box of the programs and the service switch.
#include "Messages.h"

#include <QApplication>
#include <QMessageBox>

namespace {

class TBoxMessages : public TMessageService {
public:
    void Show(const QString& text) override {
        // Returns only once the box is closed; its event loop runs meanwhile, so timers can call
        // back into the program.
        QMessageBox::information(QApplication::activeWindow(), QGuiApplication::applicationDisplayName(),
                                 text);
    }
};

// A reference, so that SetMessageService can write the slot; null selects the modal box.
TMessageService*& Current() {
    static TMessageService* current = nullptr;
    return current;
}

} // namespace

TMessageService& Messages() {
    static TBoxMessages box;
    return Current() ? *Current() : box;
}

void SetMessageService(TMessageService* service) {
    // Only the pointer is kept: unset a service before destroying it.
    Current() = service;
}

void ShowMessage(const QString& text) {
    Messages().Show(text);
}
