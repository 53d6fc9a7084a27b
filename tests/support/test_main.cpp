#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/Err.h"
#include "platform/Application.h"
#include "platform/Sound.h"

int main(int argc, char** argv) {
    // Tests never need a display. The one they draw on is as large as the smallest the program is made
    // for: 1366 x 768.
    QTemporaryDir screenDir;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if ((platform.isEmpty() || platform == "offscreen") && screenDir.isValid()) {
        QFile screens(screenDir.filePath(QStringLiteral("screens.json")));
        if (screens.open(QIODevice::WriteOnly)) {
            screens.write(R"({"screens": [{"name": "Display", "x": 0, "y": 0, "width": 1366, "height": 768,)"
                          R"( "logicalDpi": 96, "logicalBpi": 96, "dpr": 1}]})");
            screens.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
        }
    } else if (platform.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    kavrol::KApplication app(argc, argv);
    kavrol::installErrorReporting();
    kavrol::setSoundEnabled(false);
    return RUN_ALL_TESTS();
}
