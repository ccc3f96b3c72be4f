// COMPARE_NEAR for the contents models' long double quantities: a failure names the expression, its value
// and the value expected, each to 20 digits.
#pragma once

#include <QString>
#include <QtTest>

#include <cmath>

inline QString Num(long double v) {
    return QString::number(static_cast<double>(v), 'g', 20);
}

#define COMPARE_NEAR(actual, expected, tolerance)                                                            \
    QVERIFY2(std::fabs((actual) - (expected)) <= (tolerance),                                                \
             qPrintable(QString("%1 is %2, expected %3").arg(#actual, Num(actual), Num(expected))))
