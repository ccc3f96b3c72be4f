// The rules a contents record read from a file must keep before a model takes it, shared by the models
// of both labs: the problems named in Greek for the translation tools (context "BenchFile"), and the
// rounding a sum of many pour steps may carry.
#pragma once

#include "Translatable.h"

#include <cmath>

namespace RecordCheck {

// Rounding over a few thousand steps stays far below these; a changed figure does not.
constexpr long double VolumeTolerance = 1e-9L; // ml
constexpr long double GramTolerance = 1e-6L;   // g

constexpr const char* OverCapacity = LAB_TEXT("BenchFile", "περιέχει περισσότερα από όσα χωράει");
constexpr const char* TotalNotParts =
    LAB_TEXT("BenchFile", "ο όγκος του δεν είναι το υγρό συν το αδιάλυτο στερεό");
constexpr const char* EthanolOverLiquid = LAB_TEXT("BenchFile", "έχει περισσότερη αιθανόλη από υγρό");
constexpr const char* UndissolvedOverSolid =
    LAB_TEXT("BenchFile", "έχει περισσότερο αδιάλυτο στερεό από όσο στερεό του έβαλαν");
constexpr const char* MassNotParts =
    LAB_TEXT("BenchFile", "η μάζα του δεν είναι του γυαλιού συν του περιεχομένου");
constexpr const char* UnknownCode = LAB_TEXT("BenchFile", "άγνωστος κωδικός περιεχομένου");
constexpr const char* UnknownState = LAB_TEXT("BenchFile", "άγνωστη κατάσταση περιεχομένου");
constexpr const char* UnknownMode = LAB_TEXT("BenchFile", "άγνωστος τρόπος μετάγγισης");
constexpr const char* UnknownHint = LAB_TEXT("BenchFile", "άγνωστο κείμενο υπόδειξης");
constexpr const char* UnknownStep = LAB_TEXT("BenchFile", "άγνωστο βήμα γεμίσματος");
constexpr const char* UnknownValue = LAB_TEXT("BenchFile", "έχει τιμή έξω από όσες παίρνει");
constexpr const char* LinkWrongKind = LAB_TEXT("BenchFile", "κρατά αντικείμενο που δεν μπαίνει σε αυτό");
constexpr const char* PourChangesContents =
    LAB_TEXT("BenchFile", "αδειάζει μέσα του κάτι που δεν ταιριάζει με ό,τι περιέχει");
constexpr const char* LinkTaken = LAB_TEXT("BenchFile", "κρατά αντικείμενο που το κρατά ήδη άλλο");

inline bool Near(long double a, long double b, long double tolerance) {
    return std::fabs(a - b) <= tolerance;
}

} // namespace RecordCheck
