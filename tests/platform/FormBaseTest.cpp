#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "platform/FormBase.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

class TwoFieldForm : public KForm {
  public:
    TwoFieldForm() : KForm("frmTwoField") {
        setCaption("Two Fields");
        auto* layout = new QVBoxLayout(this);
        first = new QLineEdit(this);
        second = new QLineEdit(this);
        button = new QPushButton("&Save", this);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
    }
    QLineEdit* first;
    QLineEdit* second;
    QPushButton* button;
    int clicks = 0;
    QList<int> previewed;
    bool failOnF9 = false;

  protected:
    bool Form_KeyDown(QKeyEvent* e) override {
        previewed << e->key();
        if (e->key() == Qt::Key_F9 && failOnF9) raiseError(13, "Kavrol", "Type mismatch");
        return e->key() == Qt::Key_F2;  // the form takes F2 for itself
    }
};

class FormBaseTest : public KavrolTest {
  protected:
    TwoFieldForm* open() {
        auto* f = new TwoFieldForm;
        f->Show();
        QApplication::setActiveWindow(f);
        f->first->setFocus();
        return f;
    }
};

TEST_F(FormBaseTest, EnterMovesToTheNextFieldWithItsTextSelected) {
    auto* f = open();
    f->second->setText("12.50");
    QTest::keyClick(f->first, Qt::Key_Return);
    EXPECT_TRUE(f->second->hasFocus());
    EXPECT_EQ(f->second->selectedText(), "12.50");
    // Enter on a button presses it.
    QTest::keyClick(f->button, Qt::Key_Return);
    EXPECT_EQ(f->clicks, 1);
}

TEST_F(FormBaseTest, EnterStepsOverDateBoxesAndCheckBoxesWithoutChangingThem) {
    auto* f = new KForm("frmSteps");
    auto* layout = new QVBoxLayout(f);
    auto* first = new QLineEdit(f);
    auto* date = new QDateEdit(QDate(2026, 12, 17), f);
    auto* tick = new QCheckBox("&Tick", f);
    auto* combo = new QComboBox(f);
    combo->setEditable(true);
    auto* last = new QLineEdit(f);
    for (QWidget* w : std::initializer_list<QWidget*>{first, date, tick, combo, last}) layout->addWidget(w);
    f->Show();
    QApplication::setActiveWindow(f);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_TRUE(date->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(tick->hasFocus());
    EXPECT_EQ(date->date(), QDate(2026, 12, 17));
    QTest::keyClick(tick, Qt::Key_Return);
    EXPECT_FALSE(tick->isChecked());
    EXPECT_TRUE(combo->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(last->hasFocus());
}

TEST_F(FormBaseTest, TheFormSeesEachKeyOnceBeforeItsControl) {
    auto* f = open();
    QTest::keyClicks(f->first, "ab");
    QTest::keyClick(f->first, Qt::Key_F2);
    QTest::keyClick(f->first, Qt::Key_F5);  // not taken by the line edit: passed up to its parents
    EXPECT_EQ(f->previewed, (QList<int>{Qt::Key_A, Qt::Key_B, Qt::Key_F2, Qt::Key_F5}));
    EXPECT_EQ(f->first->text(), "ab");
}

TEST_F(FormBaseTest, TextBoxesRefuseTheApostrophe) {
    auto* f = open();
    QTest::keyClicks(f->first, "O'Neil");
    EXPECT_EQ(f->first->text(), "ONeil");
}

TEST_F(FormBaseTest, F4ClosesAtOnceAndEscapeAsksFirst) {
    QPointer<TwoFieldForm> f = open();
    messages.expect("Are you sure to Exit ?", vbNo);
    QTest::keyClick(f->first, Qt::Key_Escape);
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->isUnloaded());
    EXPECT_EQ(messages.shown().back().title, "Two Fields");

    messages.expect("Are you sure to Exit ?", vbYes);
    QTest::keyClick(f->first, Qt::Key_Escape);
    EXPECT_TRUE(f->isUnloaded());

    QPointer<TwoFieldForm> g = open();
    QTest::keyClick(g->second, Qt::Key_F4);
    EXPECT_TRUE(g->isUnloaded());
    EXPECT_EQ(messages.shown().size(), 2u);
}

TEST_F(FormBaseTest, AFailingKeyHandlerIsLoggedUnderTheFormsName) {
    auto* f = open();
    f->failOnF9 = true;
    QTest::keyClick(f->first, Qt::Key_F9);
    EXPECT_EQ(scalar("SELECT ModuleName FROM ERRENTRY WHERE FormName = 'frmTwoField'").toString(), "Form_KeyDown");
}

TEST_F(FormBaseTest, ModalFormsGoThroughTheModalHandler) {
    auto* f = new TwoFieldForm;
    bool seen = false;
    onModal([&](QWidget* w) {
        seen = w == f;
        static_cast<KForm*>(w)->Unload();
    });
    f->ShowModal();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(f->isShownModal());
}

TEST_F(FormBaseTest, MessagesCarryTheirTitleAndIcon) {
    messages.expect("Saved", vbOK);
    EXPECT_EQ(MsgBox("Saved", vbInformation), vbOK);
    EXPECT_EQ(messages.shown()[0].title, "Kavrol");
    EXPECT_EQ(messages.shown()[0].icon(), MsgIcon::Information);
    messages.expectInput("Enter Date : ", "01/02/2026");
    EXPECT_EQ(InputBox("Enter Date : ", "Date"), "01/02/2026");
}

}  // namespace
}  // namespace kavrol::test
