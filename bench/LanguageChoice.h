// The language the programs speak: chosen on the command line for one run, or in the program and
// remembered for the next start; switched while the program runs.
#pragma once

#include "LabLanguage.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace LanguageChoice {

// The languages there are, in the order the program offers them.
const QStringList& Offered();
// A language's own name for itself: "Ελληνικά", "English".
QString NativeName(const QString& lang);

// --lang for this run, otherwise the one chosen last in the program, otherwise Greek.
QString AtStart(const QStringList& arguments);

// Puts a language's catalogues in force, in place of the ones before, for as long as the program runs;
// the item pictures made from now on are of its set.
void Use(std::unique_ptr<TLabLanguage> language);
// The one in force ("el" before any).
QString InUse();

// Puts a known language in force and remembers it for the next start; false for an unknown one.
bool Switch(const QString& lang);

} // namespace LanguageChoice
