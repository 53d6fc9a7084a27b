#include <gtest/gtest.h>

#include "core/Err.h"
#include "platform/Application.h"
#include "platform/Sound.h"

int main(int argc, char** argv) {
    // Tests never need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    kavrol::KApplication app(argc, argv);
    kavrol::installErrorReporting();
    kavrol::setSoundEnabled(false);
    return RUN_ALL_TESTS();
}
