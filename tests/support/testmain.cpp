// Every test runs under offscreen Qt with a fixed English (UK) locale, in a home of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "support/processhome.h"

int main(int argc, char** argv) {
    const ProcessHome home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
