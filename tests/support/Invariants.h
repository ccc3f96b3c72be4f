// CHECK_INVARIANTS for the contents models' tests: the model's rules hold, as the InvariantBreach its
// fixtures give for it says; a failure names what is wrong.
#pragma once

#include <QString>
#include <QtTest>

#define CHECK_INVARIANTS(contents)                                                                           \
    do {                                                                                                     \
        const QString breach = InvariantBreach(contents);                                                    \
        QVERIFY2(breach.isEmpty(), qPrintable(breach));                                                      \
    } while (0)
