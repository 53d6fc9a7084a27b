#include <QApplication>
#include <QFile>
#include <QFont>
#include <QPlainTextEdit>

#include "platform/RuntimeError.h"
#include "platform/TextViewer.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

using TextViewerTest = KavrolTest;

TEST_F(TextViewerTest, TheViewerShowsTheFileReadOnlyInAFixedPitchFontWithoutWaiting) {
    const QString path = folder() + "/Print3.txt";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("  Welcome\r\nRs. 12.50 \xA3\r\n");
    file.close();
    QStringList opened;
    setTextViewerObserver([&](const QString& p) { opened << p; });

    QWidget* window = showTextFile(path);
    setTextViewerObserver(nullptr);
    EXPECT_EQ(opened, QStringList{path});
    auto* viewer = qobject_cast<QPlainTextEdit*>(window);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->objectName(), "TextViewer");
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_FALSE(viewer->isModal());
    EXPECT_TRUE(viewer->isReadOnly());
    EXPECT_TRUE(viewer->font().fixedPitch());
    EXPECT_EQ(viewer->font().styleHint(), QFont::TypeWriter);
    EXPECT_EQ(viewer->toPlainText(), QString("  Welcome\nRs. 12.50 ") + QChar(0xA3) + "\n");
    EXPECT_TRUE(viewer->testAttribute(Qt::WA_DeleteOnClose));
}

TEST_F(TextViewerTest, AFileThatCannotBeReadRaisesAndOpensNothing) {
    QStringList opened;
    setTextViewerObserver([&](const QString& p) { opened << p; });
    EXPECT_THROW(showTextFile(folder() + "/missing.txt"), RuntimeError);
    setTextViewerObserver(nullptr);
    EXPECT_TRUE(opened.isEmpty());
}

}  // namespace
}  // namespace kavrol::test
