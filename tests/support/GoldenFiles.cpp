#include "support/GoldenFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kavrol::test {

QString escaped(const QByteArray& bytes) {
    QString out;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes.at(i));
        if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n') {
            out += QLatin1Char('\n');
            ++i;
        } else if (c < 32 || c == 127) {
            out += QStringLiteral("<%1>").arg(int(c));
        } else {
            out += QChar(c);
        }
    }
    return out;
}

void expectGolden(const QString& name, const QString& text) {
    // The tests run in the tests folder of the source tree.
    const QString data = qEnvironmentVariable("KAVROL_TEST_DATA", QDir::currentPath() + QStringLiteral("/data"));
    const QString path = data + QStringLiteral("/printing/") + name;
    if (qEnvironmentVariableIsSet("KAVROL_UPDATE_GOLDEN")) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(text.toUtf8());
        return;
    }
    QFile file(path);
    const QByteArray golden = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    ASSERT_FALSE(golden.isEmpty()) << "no golden file " << path.toStdString();
    EXPECT_EQ(text, QString::fromUtf8(golden)) << "differs from " << path.toStdString();
}

}  // namespace kavrol::test
