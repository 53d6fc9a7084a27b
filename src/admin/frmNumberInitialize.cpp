#include "admin/frmNumberInitialize.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/modGenRoutines.h"
#include "core/users/UserRights.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {
bool isNumber(const QString& text) {
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}
}  // namespace

QLineEdit* frmNumberInitialize::addBox(const QString& name, const QString& column, Kind kind, bool everShown) {
    QLineEdit* edit = kind == Kind::Number ? numberBox(this, name) : textBox(this, name);
    if (kind == Kind::Prefix) {
        edit->setFixedWidth(400 / 15);
        edit->setMinimumWidth(40);
    } else {
        edit->setText(QStringLiteral("0"));
        edit->setFixedWidth(960 / 15);
    }
    boxes_.push_back({edit, column, kind, everShown});
    return edit;
}

QLineEdit* frmNumberInitialize::box(const QString& name) const {
    for (const Box& b : boxes_)
        if (b.edit->objectName() == name) return b.edit;
    return nullptr;
}

frmNumberInitialize::frmNumberInitialize(QWidget* parent) : KForm(QStringLiteral("frmNumberInitialize"), parent) {
    setCaption(QStringLiteral("Number Initialization"));
    // The boxes are made in the screen's control order, which the prefix check walks.
    addBox("txtDPurchase", "DPurchase", Kind::Number);
    addBox("txtDSales", "DSales", Kind::Number);
    addBox("txtDSalesPrefix", "DSalesPrefix", Kind::Prefix);
    addBox("txtDPurchasePrefix", "DPurchasePrefix", Kind::Prefix);
    addBox("txtSalesReturnPrefix", "SalesReturnPrefix", Kind::Prefix);
    addBox("txtShortagePrefix", QString(), Kind::Prefix, false);
    addBox("txtPurchaseReturnPrefix", "PurchaseReturnPrefix", Kind::Prefix);
    addBox("txtDCPrefix", "DeliveryChallanPrefix", Kind::Prefix);
    addBox("txtSalesFormatDigits", "SalesFormatDigits", Kind::Digits);
    addBox("txtPONumber", "PONumber", Kind::Number);
    addBox("txtPOPrefix", "PONumberPrefix", Kind::Prefix);
    addBox("txtAccJournalPrefix", "AccJournalPrefix", Kind::Prefix);
    addBox("txtAccJournal", "AccJournal", Kind::Number);
    addBox("txtPaymentPrefix", "AccPaymentPrefix", Kind::Prefix);
    addBox("txtOrderPrefix", "OrderEntryNoPrefix", Kind::Prefix);
    addBox("txtPurchasePrefix", "PurchasePrefix", Kind::Prefix);
    addBox("txtReceiptPrefix", "AccReceiptPrefix", Kind::Prefix);
    addBox("txtSalesPrefix", "SalesPrefix", Kind::Prefix);
    addBox("txtOrderEntryNo", "OrderEntryNo", Kind::Number);
    addBox("txtDeliveryChallan", "DeliveryChallan", Kind::Number);
    addBox("txtPurchaseReturn", "PurchaseReturn", Kind::Number);
    addBox("txtSales", "Sales", Kind::Number);
    addBox("txtPurchase", "Purchase", Kind::Number);
    addBox("txtSalesReturn", "SalesReturn", Kind::Number);
    addBox("txtShortage", "Shortage", Kind::Number, false);
    addBox("txtAccReceipt", "AccReceipt", Kind::Number);
    addBox("txtAccPayment", "AccPayment", Kind::Number);

    auto row = [this](QGridLayout* grid, int r, const QString& caption, const char* prefix, const char* number,
                      const char* digits = nullptr) {
        QLabel* label = textLabel(this, caption);
        grid->addWidget(label, r, 0);
        grid->addWidget(box(prefix), r, 1);
        grid->addWidget(box(number), r, 2);
        if (digits) grid->addWidget(box(digits), r, 3);
        return label;
    };
    auto* frame = new QGroupBox(this);
    auto* columns = new QHBoxLayout(frame);
    auto* left = new QGridLayout;
    auto* right = new QGridLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    row(left, 0, "Sales No", "txtSalesPrefix", "txtSales", "txtSalesFormatDigits");
    row(left, 1, "PO No", "txtPOPrefix", "txtPONumber");
    row(left, 2, "Purchase No", "txtPurchasePrefix", "txtPurchase");
    row(left, 3, "Order No", "txtOrderPrefix", "txtOrderEntryNo");
    row(left, 4, "Receipt No", "txtReceiptPrefix", "txtAccReceipt");
    row(left, 5, "Payment No", "txtPaymentPrefix", "txtAccPayment");
    row(right, 0, "Sales Return No", "txtSalesReturnPrefix", "txtSalesReturn");
    row(right, 1, "Purchase Return No", "txtPurchaseReturnPrefix", "txtPurchaseReturn");
    row(right, 2, "Delivery Challan No", "txtDCPrefix", "txtDeliveryChallan");
    row(right, 3, "Journal Voucher No", "txtAccJournalPrefix", "txtAccJournal");
    QLabel* godown = row(right, 4, "Godown Transfer", "txtShortagePrefix", "txtShortage");
    godown->hide();
    box("txtShortagePrefix")->hide();
    box("txtShortage")->hide();

    fraDummy = frameBox(this, "fraDummy", "Second Transaction");
    auto* second = new QGridLayout(fraDummy);
    row(second, 0, "D Sales No", "txtDSalesPrefix", "txtDSales");
    row(second, 1, "D Purchase No", "txtDPurchasePrefix", "txtDPurchase");
    fraDummy->hide();

    btnUpdate = commandButton(this, "btnUpdate", "&Update");
    btnClose = commandButton(this, "btnClose", "&Close");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnUpdate);
    buttons->addWidget(btnClose);

    auto* top = new QHBoxLayout;
    top->addWidget(fraDummy);
    top->addWidget(frame);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    setTabOrder(box("txtSalesPrefix"), box("txtSales"));
    for (const char* name :
         {"txtSales", "txtPurchase", "txtSalesReturn", "txtShortage", "txtAccReceipt", "txtAccPayment"}) {
        QLineEdit* edit = box(name);
        const QByteArray procedure = QByteArray(name) + "_LostFocus";
        connect(edit, &QLineEdit::editingFinished, this,
                [this, edit, procedure] { zeroWhenNotANumber(edit, procedure); });
    }
    connect(btnUpdate, &QPushButton::clicked, this, [this] { btnUpdate_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { handle("btnClose_Click", [this] { terminate(true); }); });
    Form_Load();
}

void frmNumberInitialize::zeroWhenNotANumber(QLineEdit* edit, const char* procedure) {
    handle(procedure, [edit] {
        if (!isNumber(edit->text())) edit->setText(QStringLiteral("0"));
    });
}

void frmNumberInitialize::Form_Load() {
    handle("Form_Load", [this] {
        const Recordset rs = gConnection.OpenRecordset(QStringLiteral("SELECT * FROM CODINGTRANS"));
        if (rs.eof()) return;
        for (const Box& b : boxes_) {
            if (b.column.isEmpty()) continue;
            const Field f = rs.Fields(b.column);
            if (b.kind == Kind::Prefix)
                b.edit->setText(f.text());
            else
                b.edit->setText(f.isNull() ? QStringLiteral("0") : QString::number(f.toDouble(), 'g', 15));
        }
    });
}

bool frmNumberInitialize::Check_Prefix() {
    bool passed = true;
    handle("Check_Prefix", [&] {
        // Boxes that are never shown, and empty ones, take no part: a series without a prefix can be saved.
        for (const Box& a : boxes_) {
            if (!a.everShown || a.edit->objectName() == QLatin1String("txtSalesPrefix")) continue;
            const QString textA = a.edit->text().trimmed().toUpper();
            if (textA.isEmpty()) continue;
            for (const Box& b : boxes_) {
                if (&b == &a || !b.everShown || isNumber(b.edit->text())) continue;
                if (b.edit->text().trimmed().toUpper() != textA) continue;
                MsgBox(QStringLiteral(" Prfix Should not be Same "), vbInformation, Caption());
                if (a.edit->isVisible() && a.edit->isEnabled()) {
                    a.edit->setFocus();
                    a.edit->selectAll();
                }
                passed = false;
                return;
            }
        }
    });
    return passed;
}

void frmNumberInitialize::btnUpdate_Click() {
    handle("btnUpdate_Click", [this] {
        if (!Check_UserRights(QStringLiteral("frmNumberInitialize"), kRightUpdate)) {
            MsgBox(QStringLiteral(" Access Denied "), vbCritical, Caption());
            return;
        }
        if (!box("txtSalesPrefix")->text().trimmed().isEmpty()) {
            const std::pair<const char*, const char*> required[] = {
                {"txtPOPrefix", " PO Preifix Should not be Empty "},
                {"txtPurchasePrefix", " Purchase Prefix Should not be Empty "},
                {"txtOrderPrefix", " Order Prefix Should not be Empty "},
                {"txtReceiptPrefix", " Receipt Prefix Should not be Empty "},
                {"txtPaymentPrefix", " Payment Prefix Should not be Empty "},
                {"txtSalesReturnPrefix", " Sales Return Prefix Should not be Empty "},
                {"txtPurchaseReturnPrefix", " Sales Purchase Prefix Should not be Empty "},
                {"txtDCPrefix", " Sales DC Prefix Should not be Empty "},
                {"txtAccJournalPrefix", " Sales Journal Prefix Should not be Empty "},
            };
            for (const auto& [name, message] : required) {
                if (!box(name)->text().trimmed().isEmpty()) continue;
                MsgBox(QString::fromLatin1(message), vbInformation, Caption());
                box(name)->setFocus();
                return;
            }
        }
        if (!Check_Prefix()) return;
        const char* order[] = {"Sales",
                               "SalesPrefix",
                               "OrderEntryNo",
                               "OrderEntryNoPrefix",
                               "Purchase",
                               "PurchasePrefix",
                               "PONumber",
                               "PONumberPrefix",
                               "DeliveryChallan",
                               "DeliveryChallanPrefix",
                               "AccReceipt",
                               "AccReceiptPrefix",
                               "AccPayment",
                               "AccPaymentPrefix",
                               "Shortage",
                               "AccJournal",
                               "AccJournalPrefix",
                               "CashBill",
                               "SalesReturn",
                               "SalesReturnPrefix",
                               "PurchaseReturn",
                               "PurchaseReturnPrefix",
                               "DSales",
                               "DSalesPrefix",
                               "DPurchase",
                               "DPurchasePrefix",
                               "SalesFormatDigits"};
        QStringList assignments;
        Binds values;
        for (const char* column : order) {
            assignments << QString::fromLatin1(column) + QStringLiteral(" = ?");
            if (QLatin1String(column) == QLatin1String("CashBill")) {
                values << 0;
                continue;
            }
            for (const Box& b : boxes_) {
                if (b.column != QLatin1String(column)) continue;
                if (b.kind == Kind::Prefix)
                    values << b.edit->text().trimmed();
                else
                    values << Val(b.edit->text());
            }
        }
        gConnection.Execute(QStringLiteral("UPDATE CODINGTRANS SET ") + assignments.join(QStringLiteral(", ")), values);
        MsgBox(QStringLiteral("Updated Successfully"), vbInformation, Caption());
    });
}

bool frmNumberInitialize::Form_KeyDown(QKeyEvent* event) {
    if (event->key() == Qt::Key_M && event->modifiers() == Qt::ControlModifier) {
        if (gUserType == 1) fraDummy->setVisible(!fraDummy->isVisible());
        return true;
    }
    return false;
}

}  // namespace kavrol
