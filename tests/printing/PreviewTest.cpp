// The document preview: the same pages as plain text in Print3.txt, shown in the text viewer.
#include <QFile>

#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "printing/PrintFixture.h"
#include "printing/engine/PrintRun.h"
#include "support/FakePrinters.h"

namespace kavrol::test {
namespace {

using PreviewTest = PrintTest;

TEST_F(PreviewTest, APreviewWritesPlainLinesIntoPrint3AndOpensTheViewerOnIt) {
    addBillOf("B1", 2);
    const qint64 layout = addLayout("{Welcome,7,C,B,4}<BR>{Bill,6,R, B,2}<BR>", "[SL NO,2,R,B,3]<BR>", "{End,3,L}", 2);
    for (bool textMode : {true, false}) {
        CONTROLS.DMPYN = textMode;
        FakePrinters printers;
        RecordingPrinter& recorder = printers.recordPrintObject();
        viewerOpened.clear();
        Make_PreviewPreFormat("B1", layout, "SALES", 0);
        EXPECT_EQ(previewBytes(), "Welcome\r\n  Bill\r\n 1\r\n 2\r\nEnd\r\n");
        EXPECT_EQ(viewerOpened, QStringList{gAppPath + "/Print3.txt"});
        EXPECT_EQ(CONTROLS.DMPYN, textMode);
        EXPECT_TRUE(recorder.lines.empty());
        EXPECT_EQ(recorder.documentsEnded, 0);
        EXPECT_EQ(portBytes(), "");
    }
}

TEST_F(PreviewTest, EachPreviewReplacesTheFileAndTheFontSizePlaysNoPart) {
    addBillOf("B1", 1);
    const qint64 layout = addLayout("{H,1,L}", "[SL NO,2,R]", "", 1);
    QFile old(previewFilePath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older preview, longer than this one\r\n");
    old.close();
    Make_PreviewPreFormat("B1", layout, "SALES", 0);
    const QByteArray first = previewBytes();
    Make_PreviewPreFormat("B1", layout, "SALES", 12);
    EXPECT_EQ(previewBytes(), first);
    EXPECT_EQ(first, "H\r\n 1\r\n");
}

TEST_F(PreviewTest, ALabelPreviewShowsItsHeaderAlone) {
    addBillOf("B1", 3);
    const qint64 layout = addLayout("{LABEL,5,L}", "[SL NO,2,R]", "{End,3,L}", 5);
    Make_PreviewPreFormat("B1", layout, "LABEL", 0);
    EXPECT_EQ(previewLines(), QStringList{"LABEL"});
    EXPECT_EQ(viewerOpened.size(), 1);
}

TEST_F(PreviewTest, ACodingFaultEndsItsSectionAndTheLaterSectionsAreStillWritten) {
    addBillOf("B1", 2);
    const qint64 layout =
        addLayout("{H1,2,L}<BR>[SL NO,2,X]<BR>{H3,2,L}", "[SL NO,2,R]<BR>{x,1,L}<NOPE>", "{F,1,L}", 2);
    // Every bad alignment shows the same message in a preview; an unknown tag its own.
    messages.expect("Error in Codings").expect(" Error in Codings ").expect(" Error in Codings ");
    Make_PreviewPreFormat("B1", layout, "SALES", 0);
    EXPECT_EQ(previewLines(), (QStringList{"H1", " 1", " 2", "F"}));
    EXPECT_EQ(messages.shown()[0].icon(), MsgIcon::Information);
    EXPECT_EQ(messages.shown()[1].icon(), MsgIcon::None);
    EXPECT_EQ(viewerOpened.size(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);
}

TEST_F(PreviewTest, APreviewThatCannotWriteItsFileOpensNoViewer) {
    addBillOf("B1", 1);
    gAppPath = folder() + "/no such folder";
    Make_PreviewPreFormat("B1", addLayout("{H,1,L}", "", "", 1), "SALES", 0);
    EXPECT_TRUE(viewerOpened.isEmpty());
    EXPECT_EQ(scalar("SELECT ModuleName FROM ERRENTRY WHERE FormName = 'modPreFormat'").toString(),
              "Make_PreviewPreFormat");
}

}  // namespace
}  // namespace kavrol::test
