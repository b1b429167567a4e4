// Shared set-up of the views' tests: a pinned Russian locale (the comma as decimal separator), a
// fixed font, and a clean model before each case.
#pragma once

#include "model/Objects.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QtTest>

namespace kordel::test {

/// Empties every list and result and clears the hooks, so each case starts from nothing.
inline void resetModel() {
    modelHooks = {};
    ClearAll();
    Shag = 1.0L;
    ModulUpr = 210000.0L;
    ShaftLength = Real48();
    MaxDiameter = Real48();
}

}  // namespace kordel::test

/// main() of a views test: Russian locale, a fixed font, then the QtTest run of `TestClass`.
#define KORDEL_VIEWS_TEST_MAIN(TestClass)                                   \
    int main(int argc, char** argv) {                                       \
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));    \
        QApplication app(argc, argv);                                       \
        QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 8)); \
        TestClass tc;                                                       \
        return QTest::qExec(&tc, argc, argv);                               \
    }
