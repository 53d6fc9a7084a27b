// Bringing a saved sales bill back by its number (typed, or picked with F2 or the search button), and the
// header boxes copied into the bill's stored header before a save and shown from it after a load.
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include "core/Public_Dec.h"
#include "core/picklists/PickList.h"
#include "documents/DocumentForm.h"
#include "sales/SalesBillLoad.h"
#include "sales/frmSales.h"

namespace kavrol {

namespace {

// The header boxes whose texts the bill's stored header keeps under the same names.
const std::pair<const char*, QString SalesHeader::*> kHeaderTexts[] = {
    {"txtCustomerOrderNo", &SalesHeader::txtCustomerOrderNo},
    {"txtOurDCNumber", &SalesHeader::txtOurDCNumber},
    {"txtCustomer", &SalesHeader::txtCustomer},
    {"txtDeliveryMode", &SalesHeader::txtDeliveryMode},
    {"txtNoOfPackages", &SalesHeader::txtNoOfPackages},
    {"txtPaymentTerms", &SalesHeader::txtPaymentTerms},
    {"txtDocumentThrough", &SalesHeader::txtDocumentThrough},
    {"txtCreditDays", &SalesHeader::txtCreditDays},
    {"txtDoctorName", &SalesHeader::txtDoctorName},
    {"txtDespatchAddress01", &SalesHeader::txtDespatchAddress01},
    {"txtDespatchAddress02", &SalesHeader::txtDespatchAddress02},
    {"txtDespatchAddress03", &SalesHeader::txtDespatchAddress03},
    {"txtDespatchAddress04", &SalesHeader::txtDespatchAddress04},
};

// The number box's F2 and its leaving, seen before the box handles them.
class SalesNoWatch : public QObject {
  public:
    SalesNoWatch(QObject* parent, std::function<void()> f2, std::function<void()> left)
        : QObject(parent), f2_(std::move(f2)), left_(std::move(left)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool plain = key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
            if (plain && key->key() == Qt::Key_F2) {
                f2_();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Another window taking the focus (a message box, the pick-list) is no leaving of the box.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) left_();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> f2_, left_;
};

QString text(const Recordset& rs, int column) {
    return rs.Fields(column).isNull() ? QString() : rs.Fields(column).text();
}

}  // namespace

void frmSales::wireSalesNoBox() {
    auto* salesNo = findChild<QLineEdit*>(QStringLiteral("txtSalesNo"));
    salesNo->installEventFilter(new SalesNoWatch(
        salesNo, [this] { handle("txtSalesNo_KeyDown", [this] { txtSalesNo_KeyDown(113, 0); }); },
        [this] {
            // Widgets going with the form lose their focus too; nothing is loaded then.
            if (!strip_) return;
            // The focus the load sends to the customer box goes there once this change of focus is over.
            numberLeaving_ = true;
            handle("txtSalesNo_LostFocus", [this] { txtSalesNo_LostFocus(); });
            numberLeaving_ = false;
        }));
    connect(findChild<QToolButton*>(QStringLiteral("cmdSaleSearch")), &QToolButton::clicked, this,
            [this] { handle("cmdSaleSearch_Click", [this] { cmdSaleSearch_Click(); }); });
}

void frmSales::txtSalesNo_KeyDown(int keyCode, int /*shift*/) {
    if (keyCode != 113) return;
    SalesDocument& doc = *doc_;
    // Ordinary bills of the screen's series (and of the customer on the screen), newest first.
    QString sql = QStringLiteral(
        "SELECT S.SalesNo, C.CustName, S.SalesNo FROM SALES S LEFT JOIN CUSTOMER C ON C.CustCode = S.Customer "
        "WHERE (S.EntryTypeOut = 0 OR S.EntryTypeOut IS NULL)");
    Binds binds;
    if (doc.SalesSeries() == 1 || doc.SalesSeries() == 2) {
        sql += QStringLiteral(" AND S.SalesType = ?");
        binds << doc.SalesSeries();
    }
    if (doc.CustomerCode() > 0) {
        sql += QStringLiteral(" AND S.Customer = ?");
        binds << doc.CustomerCode();
    }
    sql += QStringLiteral(" ORDER BY S.SortSalesNo DESC");
    const QString chosen = ShowDocumentSearch(sql, binds, numberSearchOpen_);
    if (chosen.trimmed().isEmpty()) return;
    doc.setNumber(chosen);
    showModel();
    txtSalesNo_LostFocus();
}

void frmSales::cmdSaleSearch_Click() { txtSalesNo_KeyDown(113, 0); }

void frmSales::txtSalesNo_LostFocus() {
    const QString salesNo = doc_->number().trimmed();
    if (numberSearchOpen_ || salesNo.isEmpty()) return;
    // The bill on the screen is not read again over the changes made to it.
    TextBox& box = headerBox(QStringLiteral("txtSalesNo"));
    if (doc_->isEditing() && box.Tag == salesNo) return;
    Lost_Focus();
    Restore_Sales(salesNo);
}

void frmSales::Restore_Sales(const QString& salesNo) {
    SalesDocument& doc = *doc_;
    if (loadSalesBill(doc, salesNo, [this] { btnNew_Click(); }) == SalesLoadResult::NotFound) return;
    // A load that failed before the screen was emptied leaves it as it was.
    if (!doc.isEditing()) return;
    headerBox(QStringLiteral("txtSalesNo")).Tag = doc.number().trimmed();
    TextBox& print = headerBox(QStringLiteral("btnPrint"));
    print.Visible = true;
    print.Enabled = true;
    headerBox(QStringLiteral("cmdPreview")).Enabled = true;
    headerBox(QStringLiteral("btnRemove")).Enabled = true;
    headerFromDocument();
    fillCardFrames();
    Get_DisPercentage();
    showModel();
}

void frmSales::headerToDocument() {
    SalesHeader& h = doc_->header();
    for (const auto& [name, member] : kHeaderTexts) h.*member = headerBox(QString::fromLatin1(name)).Text;
    h.dtpCustomerOrderDate = customerOrderDate_;
    h.dtpOurDCDate = ourDCDate_;
    h.SalesMan = gSalesManCode;
    h.DoctorCode = gDoctorCode;
    h.SalesTypeCode = salesTypeCode_;
    h.VATCategoryCode = vatCategoryCode_;
}

void frmSales::headerFromDocument() {
    SalesDocument& doc = *doc_;
    const SalesHeader& h = doc.header();
    for (const auto& [name, member] : kHeaderTexts) headerBox(QString::fromLatin1(name)).Text = h.*member;
    customerOrderDate_ = h.dtpCustomerOrderDate;
    ourDCDate_ = h.dtpOurDCDate;
    gDoctorCode = h.DoctorCode;

    // The bill's sales type is selected when the list has it; the bill keeps its code either way.
    const int entry = cmbSalesType_->findData(h.SalesTypeCode);
    if (entry >= 0) cmbSalesType_->setCurrentIndex(entry);
    salesTypeCode_ = h.SalesTypeCode;
    headerBox(QStringLiteral("lblSalesTypeGodown")).Caption = QString::number(doc.SalesSeries());

    // The customer's reference and office address; a customer no longer on file leaves the boxes empty.
    const Recordset customer = gConnection.OpenRecordset(
        QStringLiteral(
            "SELECT CustRefName, CustOffAdd1, CustOffAdd2, CustOffAdd3, CustOffAdd4 FROM CUSTOMER WHERE CustCode = ?"),
        {doc.CustomerCode()});
    headerBox(QStringLiteral("txtCustRefName")).Text = customer.eof() ? QString() : text(customer, 0);
    if (customer.eof()) headerBox(QStringLiteral("txtCustomer")).Text.clear();
    // The address labels show the despatch address, else the customer's office address.
    const QString despatch[] = {h.txtDespatchAddress01, h.txtDespatchAddress02, h.txtDespatchAddress03,
                                h.txtDespatchAddress04};
    const bool ownAddress = !despatch[0].trimmed().isEmpty();
    for (int line = 1; line <= 4; ++line)
        headerBox(QStringLiteral("lblAddr%1").arg(line)).Caption =
            ownAddress ? despatch[line - 1] : (customer.eof() ? QString() : text(customer, line));

    vatCategoryCode_ = h.VATCategoryCode;
    const Recordset vat = gConnection.OpenRecordset(
        QStringLiteral("SELECT VATCategoryID, VATCategoryName FROM VATCATEGORY WHERE VATCategoryCode = ?"),
        {h.VATCategoryCode});
    if (!vat.eof()) {
        headerBox(QStringLiteral("txtVATCategoryID")).Text = text(vat, 0).trimmed();
        headerBox(QStringLiteral("txtVATCategoryName")).Text = text(vat, 1).trimmed();
    }

    // The doctor: the bill's own name, with the master's ID when the bill names a doctor on file.
    TextBox& doctorId = headerBox(QStringLiteral("txtDoctorID"));
    TextBox& doctorName = headerBox(QStringLiteral("txtDoctorName"));
    if (h.DoctorCode < 1) {
        doctorId.Text.clear();
        doctorName.Text = h.txtDoctorName.trimmed();
    } else {
        const Recordset doctor = gConnection.OpenRecordset(
            QStringLiteral("SELECT DoctorID FROM DOCTORMASTER WHERE DoctorCode = ?"), {h.DoctorCode});
        // A doctor no longer on file keeps the bill's name, so that the bill saved again names him still.
        doctorId.Text = doctor.eof() ? QString() : text(doctor, 0);
        doctorName.Text = h.txtDoctorName;
    }
    headerBox(QStringLiteral("fraDoctor")).Visible = false;
}

// What New empties of the stored header: the despatch lines, the card payment, the offer card, the reward
// points and the doctor.
void frmSales::clearStoredHeader() {
    // New's clearCardFrames puts the card, offer and reward values of a new bill back after this.
    doc_->header() = SalesHeader();
    doc_->header().dtpChequeDate = QDate::currentDate();
    for (int line = 1; line <= 4; ++line) headerBox(QStringLiteral("txtDespatchAddress0%1").arg(line)).Text.clear();
    // The last bill's doctor is not the next one's.
    headerBox(QStringLiteral("txtDoctorID")).Text.clear();
    headerBox(QStringLiteral("txtDoctorName")).Text.clear();
    headerBox(QStringLiteral("fraDoctor")).Visible = false;
}

}  // namespace kavrol
