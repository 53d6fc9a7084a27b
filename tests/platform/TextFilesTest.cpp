#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/RuntimeError.h"
#include "platform/TextFiles.h"
#include "support/QtPrinters.h"

namespace kavrol {
namespace {

QByteArray contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(TextFiles, WritesCrLfLinesInTheTextPrintersCodePage) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/Print.Txt";
    const int n = FreeFile();
    OpenForOutput(n, file);
    EXPECT_TRUE(isFileOpen(n));
    EXPECT_NE(FreeFile(), n);
    EXPECT_THROW(OpenForOutput(n, file), RuntimeError) << "already open";
    PrintToFile(n, "Caf\u00e9 \u20b9 10");
    PrintToFile(n, "");
    CloseFile(n);
    EXPECT_EQ(contents(file), QByteArray("Caf\xe9 ? 10\r\n\r\n"));
    EXPECT_THROW(PrintToFile(n, "closed"), RuntimeError);

    // Opening empties a file that exists.
    OpenForOutput(n, file);
    CloseFile(n);
    EXPECT_EQ(contents(file), QByteArray());
    EXPECT_THROW(OpenForOutput(FreeFile(), dir.path() + "/missing/x.txt"), RuntimeError);
}

TEST(TextFiles, PrinterPortsOpenTheirConfiguredDevice) {
    QTemporaryDir dir;
    const QString device = dir.path() + "/lp0";
    EXPECT_TRUE(isPortName("LPT1"));
    EXPECT_TRUE(isPortName("lpt1:"));
    EXPECT_FALSE(isPortName(device));
    try {
        OpenForOutput(FreeFile(), "LPT2");
        ADD_FAILURE() << "opened a port that has no device";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 68);
    }
    setPortDevice("LPT1", device);
    const int n = FreeFile();
    OpenForOutput(n, "lpt1:");
    PrintToFile(n, "\x1b@Bill");
    CloseFile(n);
    EXPECT_EQ(contents(device), QByteArray("\x1b@Bill\r\n"));
    setPortDevice("LPT1", QString());
    EXPECT_TRUE(portDevice("LPT1").isEmpty());
}

}  // namespace
}  // namespace kavrol
