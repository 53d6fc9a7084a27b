#include <QClipboard>
#include <QPushButton>
#include <QTextEdit>

#include "SettingsScreenTest.h"
#include "admin/frmReportPrintControls.h"
#include "core/Settings.h"

namespace kavrol::test {
namespace {

class ReportPrintControlsTest : public SettingsScreenTest {
  protected:
    frmReportPrintControls* form = nullptr;
    void openForm() { form = open<frmReportPrintControls>(); }
    QLineEdit* box(const char* name) { return control<QLineEdit>(form, name); }
    QCheckBox* check(const char* name) { return control<QCheckBox>(form, name); }
    QTextEdit* letter() { return control<QTextEdit>(form, "txtReminderLetterText"); }
    void update() {
        messages.expect("Sucessfully Updated");
        control<QPushButton>(form, "btnUpdate")->click();
    }
};

TEST_F(ReportPrintControlsTest, LoadShowsTheStoredRow) {
    store("DateYN", 1);
    store("DoubleColumnPrint", 1);
    store("PageLength", 66);
    store("EjectLength", 2.5);
    store("ColumnSpace", 3);
    store("ReminderLetterText", "Dear Sir,\nPlease pay.");
    openForm();
    EXPECT_EQ(form->windowTitle(), "Report Print Settings");
    EXPECT_TRUE(check("chkDateYN")->isChecked());
    EXPECT_FALSE(check("chkPageNumberYN")->isChecked());
    EXPECT_TRUE(check("chkDoubleColumnPrint")->isChecked());
    EXPECT_EQ(check("chkDoubleColumnPrint")->text(), "Dou&ble Column Report Print Option Required");
    EXPECT_FALSE(check("chkPrintCompanyDetailsYN")->isChecked());
    EXPECT_EQ(box("txtPageLength")->text(), "66");
    EXPECT_EQ(box("txtEjectLength")->text(), "2.5");
    EXPECT_EQ(box("txtColumnSpace")->text(), "3");
    EXPECT_EQ(letter()->toPlainText(), "Dear Sir,\nPlease pay.");
    // The number boxes take two typed characters, while a loaded "2.5" shows whole.
    QLineEdit* columnSpace = box("txtColumnSpace");
    columnSpace->clear();
    columnSpace->setFocus();
    QTest::keyClicks(columnSpace, "123");
    EXPECT_EQ(columnSpace->text(), "12");
}

TEST_F(ReportPrintControlsTest, UpdateWritesWhatTheBoxesHold) {
    openForm();
    check("chkReportHeadingYN")->click();
    box("txtPageLength")->setText("05");
    box("txtEjectLength")->setText("ab");
    box("txtColumnSpace")->setText("1a");
    letter()->setPlainText("  Dear Sir,\n\tKindly settle the dues.\n");
    update();
    EXPECT_EQ(messages.shown().back().title, "Report Print Settings");
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Information);
    EXPECT_EQ(scalar("SELECT ReportHeadingYN FROM CONTROLS").toInt(), 1);
    EXPECT_DOUBLE_EQ(scalar("SELECT PageLength FROM CONTROLS").toDouble(), 5);
    EXPECT_DOUBLE_EQ(scalar("SELECT EjectLength FROM CONTROLS").toDouble(), 0);
    EXPECT_DOUBLE_EQ(scalar("SELECT ColumnSpace FROM CONTROLS").toDouble(), 1);
    // Blanks go from both ends; tabs and line breaks stay, the last one too.
    EXPECT_EQ(scalar("SELECT ReminderLetterText FROM CONTROLS").toString(), "Dear Sir,\n\tKindly settle the dues.\n");
    EXPECT_TRUE(CONTROLS.ReportHeadingYN);
    EXPECT_EQ(CONTROLS.PageLength, 5);
    EXPECT_FALSE(form->isUnloaded());

    // A length typed as "05" shows as "5" next time.
    form->Unload();
    openForm();
    EXPECT_EQ(box("txtPageLength")->text(), "5");
}

TEST_F(ReportPrintControlsTest, OnlyCloseAsksAndNoKeysOfItsOwn) {
    openForm();
    QLineEdit* pageLength = box("txtPageLength");
    pageLength->setFocus();
    // F4, F10 and Esc do nothing special here.
    QTest::keyClick(pageLength, Qt::Key_F10);
    QTest::keyClick(pageLength, Qt::Key_Escape);
    QTest::keyClick(pageLength, Qt::Key_F4);
    EXPECT_FALSE(form->isUnloaded());
    EXPECT_TRUE(messages.shown().empty());

    // The reminder box refuses a typed apostrophe; a pasted one is stored unchanged.
    letter()->setFocus();
    QTest::keyClicks(letter(), "Sir's");
    EXPECT_EQ(letter()->toPlainText(), "Sirs");
    letter()->setPlainText("Sir's dues");
    update();
    EXPECT_EQ(scalar("SELECT ReminderLetterText FROM CONTROLS").toString(), "Sir's dues");

    messages.expect("Are you sure to Exit ?", vbNo);
    control<QPushButton>(form, "btnCancel")->click();
    EXPECT_EQ(messages.shown().back().title, "Report Print Settings");
    EXPECT_FALSE(form->isUnloaded());
    messages.expect("Are you sure to Exit ?", vbYes);
    control<QPushButton>(form, "btnCancel")->click();
    EXPECT_TRUE(form->isUnloaded());
}

TEST_F(ReportPrintControlsTest, ReminderTextTakesFiveHundredCharacters) {
    // A longer stored text shows whole (only the embedded file can hold one); typing and pasting stop
    // at the limit.
    if (!onServer()) store("ReminderLetterText", QString(510, QLatin1Char('s')));
    openForm();
    QTextEdit* box = letter();
    if (!onServer()) {
        EXPECT_EQ(box->toPlainText().size(), 510);
    }
    box->setPlainText(QString(497, QLatin1Char('x')));
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QStringLiteral("12"));
    box->paste();
    QTest::keyClicks(box, "abc");
    EXPECT_EQ(box->toPlainText(), QString(497, QLatin1Char('x')) + "12a");
    // Replacing a selection makes room.
    box->moveCursor(QTextCursor::End);
    box->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
    QTest::keyClicks(box, "Z");
    EXPECT_EQ(box->toPlainText().right(3), "12Z");
}

}  // namespace
}  // namespace kavrol::test
