// Message boxes: a modal box in the programs, a recorder in tests.
#pragma once

#include <QString>
#include <QStringList>

class TMessageService {
public:
    virtual ~TMessageService() = default;
    virtual void Show(const QString& text) = 0;
};

TMessageService& Messages();
void SetMessageService(TMessageService* service); // none: back to the modal box; the caller keeps ownership

void ShowMessage(const QString& text);

class TMessageRecorder : public TMessageService {
public:
    void Show(const QString& text) override { Shown << text; }
    QStringList Shown;
};
