// TLabLanguage: the catalogues a program speaks in: its own texts in a language other than Greek, their
// source, and Qt's own texts (message box buttons) in the same language.
#pragma once

#include <QString>
#include <QTranslator>

class TLabLanguage {
public:
    // "el", "en", ...: Qt's texts from Qt's catalogues, or for Greek, which they lack, from our own.
    explicit TLabLanguage(const QString& lang);

    // Whether the programs have a catalogue for it (Greek needs none).
    bool Known() const { return FKnown; }
    const QString& Code() const { return FCode; }
    // Into the application object in force.
    void Install();
    // Before there is an application object to install them in.
    QString Translate(const char* context, const char* text) const;

private:
    // A catalogue read from memory keeps reading it there.
    QByteArray FLabsBytes, FQtBytes;
    QTranslator FLabs, FQt;
    QString FCode;
    bool FKnown = true;
};
