#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/Controls.h"
#include "platform/FormBase.h"
#include "platform/TypingLimit.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

class ControlsTest : public KavrolTest {
  protected:
    // A form with a frame on it, shown and active, so that typed keys reach its boxes through the form.
    void SetUp() override {
        KavrolTest::SetUp();
        form = new KForm("frmControls");
        frame = frameBox(form, "fraInner", "Inner");
        new QVBoxLayout(frame);
        auto* layout = new QVBoxLayout(form);
        layout->addWidget(frame);
    }
    void show() {
        form->Show();
        QApplication::setActiveWindow(form);
    }
    static QString typed(QLineEdit* box, const QString& keys) {
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, keys);
        return box->text();
    }
    KForm* form = nullptr;
    QGroupBox* frame = nullptr;
};

TEST_F(ControlsTest, EachControlCarriesItsNameCaptionAndTip) {
    const struct {
        QWidget* control;
        const char* name;
        QString caption;
        const char* tip;
    } cases[] = {
        {textBox(frame, "txtName", 0, "Enter the Name"), "txtName", {}, "Enter the Name"},
        {amountBox(frame, "txtRate"), "txtRate", {}, ""},
        {checkBox(form, "chkStock", "&Stock Checking", "Stock"), "chkStock", "&Stock Checking", "Stock"},
        {optionButton(frame, "optDebit", "De&bit"), "optDebit", "De&bit", ""},
        {commandButton(form, "btnSave", "&Save", "Click here to Save"), "btnSave", "&Save", "Click here to Save"},
        {toolButton(frame, "btnSearch", QStyle::SP_FileDialogContentsView), "btnSearch", {}, ""},
        {dateBox(frame, "dtpAsOn"), "dtpAsOn", {}, ""},
        {comboBox(form, "cmbUnit"), "cmbUnit", {}, ""},
        {textLabel(frame, "Item Name", "lblItem"), "lblItem", "Item Name", ""},
        {frameBox(form, "fraMode", "Mode"), "fraMode", "Mode", ""},
        {multiLineBox(frame, "txtNotes", 20), "txtNotes", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.control->objectName(), c.name);
        EXPECT_EQ(form->findChild<QWidget*>(c.name), c.control);
        EXPECT_EQ(c.control->toolTip(), c.tip);
        QString caption;
        if (auto* button = qobject_cast<QAbstractButton*>(c.control)) caption = button->text();
        if (auto* label = qobject_cast<QLabel*>(c.control)) caption = label->text();
        if (auto* group = qobject_cast<QGroupBox*>(c.control)) caption = group->title();
        EXPECT_EQ(caption, c.caption);
    }
    EXPECT_FALSE(form->findChild<QPushButton*>("btnSave")->autoDefault());
    EXPECT_FALSE(form->findChild<QToolButton*>("btnSearch")->icon().isNull());
    EXPECT_EQ(form->findChild<QDateEdit*>("dtpAsOn")->displayFormat(), "dd/MM/yyyy");
    EXPECT_TRUE(form->findChild<QDateEdit*>("dtpAsOn")->calendarPopup());
    EXPECT_TRUE(textLabel(form, "Plain")->objectName().isEmpty());
}

TEST_F(ControlsTest, ATextBoxLimitStopsTypingButNotALoadedValue) {
    QLineEdit* limited = textBox(frame, "txtRef", 5);
    QLineEdit* free = textBox(frame, "txtAny");
    show();
    EXPECT_EQ(typingLimit(limited), 5);
    EXPECT_EQ(typingLimit(free), 0);
    EXPECT_EQ(typed(limited, "ABCDEFGH"), "ABCDE");
    EXPECT_EQ(typed(free, "ABCDEFGH"), "ABCDEFGH");
    limited->setText("LOADED WHOLE");
    EXPECT_EQ(limited->text(), "LOADED WHOLE");
}

TEST_F(ControlsTest, NumberAndAmountBoxesTakeOnlyDigitsAndThePoint) {
    QLineEdit* number = numberBox(form, "txtDigits", 6);
    QLineEdit* amount = amountBox(frame, "txtAmount");
    QLineEdit* plain = textBox(frame, "txtPlain");
    show();
    EXPECT_EQ(typed(number, "1a2.5-x"), "12.5");
    EXPECT_EQ(typed(number, "12345678"), "123456");
    EXPECT_EQ(typed(amount, "-1,250.50r"), "1250.50");
    EXPECT_EQ(typed(plain, "-1,250.50r"), "-1,250.50r");
    EXPECT_EQ(number->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(amount->alignment(), Qt::AlignRight);
    EXPECT_EQ(numericKey(8), 8) << "Backspace passes";
    EXPECT_EQ(numericKey('e'), 0);
}

TEST_F(ControlsTest, ANumberBoxOffAFormIsRefused) {
    QWidget loose;
    EXPECT_THROW(amountBox(&loose, "txtLoose"), RuntimeError);
    EXPECT_THROW(numberBox(nullptr, "txtNone"), RuntimeError);
}

}  // namespace
}  // namespace kavrol::test
