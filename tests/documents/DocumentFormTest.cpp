#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "documents/DocumentForm.h"
#include "engine/SalesDocument.h"
#include "engine/SalesLayout.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

// A document of two boxes, a label and a button, and a screen that shows it; onGo stands for the engine.
class NoteDocument : public DocumentModel {
  public:
    NoteDocument() : DocumentModel(QStringLiteral("frmNote"), DocumentControls::Foot::None) {}
    TextBox txtNote, txtAfter, lblStatus, btnGo;
};

class NoteForm : public DocumentForm {
  public:
    explicit NoteForm(NoteDocument& doc) : DocumentForm(QStringLiteral("frmNote"), doc) {
        auto* row = static_cast<QHBoxLayout*>(headerBand()->layout());
        note = new QLineEdit(headerBand());
        after = new QLineEdit(headerBand());
        status = new QLabel(headerBand());
        go = new QPushButton(headerBand());
        for (QWidget* w : {static_cast<QWidget*>(note), static_cast<QWidget*>(after), static_cast<QWidget*>(status),
                           static_cast<QWidget*>(go)})
            row->addWidget(w);
        row->addStretch(1);
        binder().bind(note, doc.txtNote);
        binder().bind(after, doc.txtAfter);
        binder().bind(status, doc.lblStatus);
        binder().bind(go, doc.btnGo);
        connect(go, &QPushButton::clicked, this, [this] { handle("btnGo_Click", [this] { onGo(); }); });
        showModel();
    }
    std::function<void()> onGo = [] {};
    QLineEdit *note, *after;
    QLabel* status;
    QPushButton* go;
};

class DocumentFormTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        doc.lblStatus.Caption = QStringLiteral("Ready");
        doc.btnGo.Caption = QStringLiteral("&Go");
        form = std::make_unique<NoteForm>(doc);
        form->resize(600, 300);
        form->show();
        QVERIFY_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override {
        form.reset();
        KavrolTest::TearDown();
    }
    static void QVERIFY_TRUE(bool ok) { ASSERT_TRUE(ok); }

    NoteDocument doc;
    std::unique_ptr<NoteForm> form;
};

TEST_F(DocumentFormTest, WhatTheOperatorTypesLandsInItsBoxAtOnce) {
    form->note->setFocus();
    QTest::keyClicks(form->note, QStringLiteral("abc"));
    EXPECT_EQ(doc.txtNote.Text, "abc");
    QTest::keyClick(form->note, Qt::Key_Backspace);
    EXPECT_EQ(doc.txtNote.Text, "ab");
    // A write of the program into the widget is no typing.
    form->note->setText(QStringLiteral("set by code"));
    EXPECT_EQ(doc.txtNote.Text, "ab");
}

TEST_F(DocumentFormTest, WhatTheEngineWritesShowsAfterTheHandlerWithoutRaisingTheWidgetsEvents) {
    int edits = 0;
    QObject::connect(form->note, &QLineEdit::textEdited, [&] { ++edits; });
    form->onGo = [this] {
        doc.txtNote.Text = QStringLiteral("42.00");
        doc.txtNote.Locked = true;
        doc.txtNote.BackColor = kDealerRateColor;
        doc.txtAfter.Enabled = false;
        doc.txtAfter.TabStop = false;
        doc.lblStatus.Caption = QStringLiteral("Stock does not exist ");
        doc.btnGo.Caption = QStringLiteral("&Edit");
    };
    // Nothing shows before the handler has run.
    doc.txtNote.Text = QStringLiteral("unseen");
    EXPECT_EQ(form->note->text(), "");

    QTest::mouseClick(form->go, Qt::LeftButton);
    EXPECT_EQ(form->note->text(), "42.00");
    EXPECT_TRUE(form->note->isReadOnly());
    EXPECT_EQ(form->note->palette().color(QPalette::Base), boxColor(kDealerRateColor));
    EXPECT_FALSE(form->after->isEnabled());
    EXPECT_FALSE(form->after->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(form->status->text(), "Stock does not exist ");
    EXPECT_EQ(form->go->text(), "&Edit");
    EXPECT_EQ(edits, 0);

    // The default colour gives the box its own back again.
    form->onGo = [this] { doc.txtNote.BackColor = kDefaultBoxColor; };
    QTest::mouseClick(form->go, Qt::LeftButton);
    EXPECT_EQ(form->note->palette().color(QPalette::Base), QApplication::palette(form->note).color(QPalette::Base));
}

TEST_F(DocumentFormTest, AHiddenFieldKeepsItsPlace) {
    const QRect before = form->after->geometry();
    form->onGo = [this] { doc.txtNote.Visible = false; };
    QTest::mouseClick(form->go, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(form->note->isHidden());
    EXPECT_EQ(form->after->geometry(), before);

    form->onGo = [this] { doc.txtNote.Visible = true; };
    QTest::mouseClick(form->go, Qt::LeftButton);
    EXPECT_FALSE(form->note->isHidden());
}

TEST_F(DocumentFormTest, EnterMovesOnAndSelectsTheNextTextUnlessTheFieldSaysOtherwise) {
    doc.txtAfter.Text = QStringLiteral("after");
    doc.txtNote.Text = QStringLiteral("note");
    form->showModel();
    form->note->setFocus();
    QTest::keyClick(form->note, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form->after);
    EXPECT_EQ(form->after->selectedText(), "after");

    form->setEnterSelectsNext(form->note, false);
    form->note->setFocus();
    QTest::keyClick(form->note, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form->after);
    EXPECT_EQ(form->after->selectedText(), "");
}

TEST_F(DocumentFormTest, TheSaveButtonFollowsTheDocumentsMode) {
    EXPECT_EQ(form->saveButton()->text(), "&Save");
    doc.setMode(DocumentModel::Mode::Editing);
    EXPECT_EQ(form->saveButton()->text(), "&Update");
    doc.setMode(DocumentModel::Mode::New);
    EXPECT_EQ(form->saveButton()->text(), "&Save");
}

TEST_F(DocumentFormTest, ADocumentWithoutFootHasNoFootBand) {
    EXPECT_EQ(form->footBand(), nullptr);
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("txtSalesTax01")), nullptr);
    EXPECT_NE(form->statusBar(), nullptr);
}

// The foot of a sales bill after the layout step has read the slots' settings.
TEST_F(KavrolTest, TheFootBandFollowsTheLayoutsMarks) {
    exec(
        "UPDATE CONTROLS SET SalesTax01YN = 1, SalesTaxLabel01 = 'VAT', SalesTax01Operator = '+', "
        "TaxPercentage01 = 4, SalesTax02YN = 1, SalesTaxLabel02 = 'Less', SalesTax02Operator = '-', "
        "SalesTax03YN = 0, PFChargesYN = 0");
    SalesDocument doc(SalesDocument::Kind::Bill);
    DocumentForm form(QStringLiteral("frmSales"), doc);
    Form_Control_Align(doc);
    form.showModel();

    auto label = [&](const char* name) { return form.findChild<QLabel*>(QString::fromLatin1(name)); };
    auto box = [&](const char* name) { return form.findChild<QLineEdit*>(QString::fromLatin1(name)); };
    ASSERT_NE(form.footBand(), nullptr);
    EXPECT_EQ(label("lblSalesTaxLabel01")->text(), "VAT +");
    EXPECT_EQ(box("txtSalesTaxPercent01")->text(), "4.00");
    EXPECT_EQ(box("txtSalesTaxPercent02")->palette().color(QPalette::Base), boxColor(kDeductionColor));
    EXPECT_NE(box("txtSalesTaxPercent01")->palette().color(QPalette::Base), boxColor(kDeductionColor));
    for (const char* hidden : {"txtSalesTax03", "txtSalesTaxPercent03", "lblSalesTaxLabel03", "txtPFCharges"})
        EXPECT_TRUE(form.findChild<QWidget*>(QString::fromLatin1(hidden))->isHidden()) << hidden;
    EXPECT_FALSE(box("txtSalesTax01")->isHidden());
    // The sales bill carries no exchange box; the quick bill does.
    EXPECT_EQ(box("txtExChangeAmount"), nullptr);
    SalesDocument quick(SalesDocument::Kind::QuickBill);
    DocumentForm quickForm(QStringLiteral("frmSalesBatch"), quick);
    EXPECT_NE(quickForm.findChild<QLineEdit*>(QStringLiteral("txtExChangeAmount")), nullptr);
}

}  // namespace
}  // namespace kavrol::test
