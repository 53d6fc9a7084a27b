#include "printing/report/rptInvoice.h"

#include "core/AmountInWords.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "engine/SalesDocument.h"
#include "printing/report/BillRows.h"

namespace kavrol {

namespace {

using Kind = ReportSection::Kind;

constexpr int kWidth = 10466;  // A4 between the margins
constexpr int kTaxRows = 7;

// The fixed layout; the labels filled at run time have no caption of their own.
BandReport layout() {
    BandReport r(QStringLiteral("Invoice"));

    ReportSection& head = r.addSection(Kind::ReportHeader, QStringLiteral("Section4"), 3600);
    head.addFrame(0, 0, kWidth, 3480);
    ReportControl& title = head.addLabel(QStringLiteral("Label1"), 0, 60, kWidth, QStringLiteral("INVOICE"), 360);
    title.Alignment = Qt::AlignHCenter;
    title.FontBold = true;
    title.FontSize = 14;
    ReportControl& company = head.addLabel(QStringLiteral("lblCompanyName"), 120, 420, 6300, QString(), 300);
    company.FontBold = true;
    company.FontSize = 11;
    for (int i = 1; i <= 4; ++i) head.addLabel(QStringLiteral("lblCoAdd%1").arg(i), 120, 500 + i * 220, 6300);
    head.addLabel(QStringLiteral("lblContacNo"), 120, 1620, 1300, QStringLiteral("Contact No :"));
    head.addLabel(QStringLiteral("lblContactNo"), 1420, 1620, 5000);
    head.addLabel(QStringLiteral("Label38"), 6600, 420, 1300, QStringLiteral("Invoice No:-"));
    head.addLabel(QStringLiteral("lblInvoiceNo"), 7900, 420, 2446).FontBold = true;
    head.addLabel(QStringLiteral("Label39"), 6600, 720, 1300, QStringLiteral("Date :"));
    head.addLabel(QStringLiteral("lblInvoiceDate"), 7900, 720, 1300);
    head.addLabel(QStringLiteral("lblInvoiceTime"), 9200, 720, 1146);
    head.addLabel(QStringLiteral("Label8"), 6600, 1020, 1300, QStringLiteral("Tin No:-"));
    head.addLabel(QStringLiteral("lblTinNo"), 7900, 1020, 2446);
    head.addLabel(QStringLiteral("Label12"), 6600, 1320, 1300, QStringLiteral("CST No:-"));
    head.addLabel(QStringLiteral("lblCSTNo"), 7900, 1320, 2446);
    head.addRule(0, 1920, kWidth);
    head.addLabel(QStringLiteral("lblCustomerName"), 120, 2000, 6300).FontBold = true;
    for (int i = 1; i <= 4; ++i) head.addLabel(QStringLiteral("lblCustAdd%1").arg(i), 120, 2020 + i * 240, 6300);
    head.addLabel(QStringLiteral("lblCustContactNo"), 120, 3220, 6300);
    head.addLabel(QStringLiteral("Label40"), 6600, 2000, 1600, QStringLiteral("Customer Tin No:"));
    head.addLabel(QStringLiteral("lblCustTINNo"), 8200, 2000, 2146);
    head.addLabel(QStringLiteral("Label41"), 6600, 2300, 1600, QStringLiteral("Customer CST No:"));
    head.addLabel(QStringLiteral("lblCustCSTNo"), 8200, 2300, 2146);

    // The columns, left to right: heading, line field, left edge, width, right-aligned.
    struct Column {
        const char* heading;
        const char* name;
        const char* field;
        int left;
        int width;
        bool right;
    };
    static const Column columns[] = {
        {"Sl.", "hdrSl", "slno", 60, 540, false},
        {"Particulars", "hdrParticulars", "ItemName", 660, 4000, false},
        {"Qty", "hdrQty", "Qty", 4720, 1000, true},
        {"UOM", "hdrUOM", "Uom", 5880, 700, false},
        {"Rate", "hdrRate", "ItemRate", 6640, 1100, true},
        {"Disc%", "hdrDisc", "DiscPer", 7800, 800, true},
        {"Tax%", "hdrTax", "TaxPer", 8660, 700, true},
        {"Value", "hdrValue", "ItemValue", 9420, 986, true},
    };
    ReportSection& pageHead = r.addSection(Kind::PageHeader, QStringLiteral("Section2"), 360);
    pageHead.addRule(0, 0, kWidth);
    ReportSection& detail = r.addSection(Kind::Detail, QStringLiteral("Section1"), 260);
    for (const Column& c : columns) {
        const Qt::Alignment align = c.right ? Qt::AlignRight : Qt::AlignLeft;
        ReportControl& h =
            pageHead.addLabel(QString::fromLatin1(c.name), c.left, 60, c.width, QString::fromLatin1(c.heading));
        h.Alignment = align;
        h.FontBold = true;
        const QString field = QString::fromLatin1(c.field);
        detail.addTextBox(QStringLiteral("txt") + field, field, c.left, 10, c.width).Alignment = align;
    }
    pageHead.addRule(0, 340, kWidth);

    ReportSection& foot = r.addSection(Kind::PageFooter, QStringLiteral("Section3"), 2960);
    foot.addFrame(0, 0, kWidth, 2940);
    foot.addLabel(QStringLiteral("Label13"), 120, 80, 1800, QStringLiteral(" Rupees In Words :-"));
    foot.addLabel(QStringLiteral("lblRsInWords"), 1920, 80, 8426, QString(), 480).WordWrap = true;
    foot.addRule(0, 620, kWidth);
    // The totals on the right: a caption and an amount a row.
    const auto totalRow = [&](const QString& captionName, const QString& caption, const QString& amountName, int row,
                              bool bold = false) {
        const int top = 700 + row * 240;
        ReportControl& c = foot.addLabel(captionName, 6600, top, 2200, caption);
        c.Alignment = Qt::AlignRight;
        c.FontBold = bold;
        ReportControl& a = foot.addLabel(amountName, 8900, top, 1446);
        a.Alignment = Qt::AlignRight;
        a.FontBold = bold;
    };
    totalRow(QStringLiteral("Label15"), QStringLiteral("Sub Total :"), QStringLiteral("lblSubTotal"), 0);
    for (int slot = 1; slot <= kTaxRows; ++slot)
        totalRow(QStringLiteral("lblTax%1Name").arg(slot), QString(), QStringLiteral("lblTax%1").arg(slot), slot);
    foot.addRule(6600, 2600, kWidth - 6600);
    totalRow(QStringLiteral("Label30"), QStringLiteral("Net Amount :-"), QStringLiteral("lblNetAmount"), 8, true);
    foot.addLabel(QStringLiteral("lblForComPany"), 120, 760, 6000).FontBold = true;
    foot.addLabel(QStringLiteral("Label31"), 120, 2620, 4000, QStringLiteral("Receiver' s signature with seal  "));

    r.addSection(Kind::ReportFooter, QStringLiteral("Section5"), 120).addRule(0, 60, kWidth);
    return r;
}

bool on(const Field& f) { return !f.isNull() && f.toDouble() == 1; }

}  // namespace

BandReport rptInvoice(SalesDocument& doc) {
    BandReport r = layout();
    const QString head = QStringLiteral("Section4"), foot = QStringLiteral("Section3");
    const BillRows rows = BillRows::read(doc);
    const Recordset &company = rows.company, &customer = rows.customer, &sales = rows.sales;

    // Tax slots 01 to 07 in their own rows; a slot the bill does not carry leaves its row blank.
    const Recordset controls = gConnection.OpenRecordset(QStringLiteral("SELECT * FROM CONTROLS"));
    if (!sales.eof()) {
        for (int slot = 1; slot <= kTaxRows; ++slot) {
            const QString n = QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
            const QString amount = sales[QStringLiteral("SalesTax") + n].text();
            if (!on(controls[QStringLiteral("SalesTax%1YN").arg(n)]) || Val(amount) <= 0) continue;
            QString kind;
            if (on(controls[QStringLiteral("SalesTax%1VAT").arg(n)]))
                kind = QStringLiteral("VAT ");
            else if (on(controls[QStringLiteral("SalesTax%1CST").arg(n)]))
                kind = QStringLiteral("CST ");
            else
                continue;
            r.setCaption(foot, QStringLiteral("lblTax%1Name").arg(slot),
                         kind + sales[QStringLiteral("SalesTaxPercent") + n].text() + QStringLiteral(" %"));
            r.setCaption(foot, QStringLiteral("lblTax%1").arg(slot), Format(Val(amount), QStringLiteral("0.00")));
        }
    }

    r.setCaption(head, QStringLiteral("lblCompanyName"), company["CoName"].text());
    r.setCaption(foot, QStringLiteral("lblForComPany"), QStringLiteral("For ") + company["CoName"].text());
    for (int i = 1; i <= 4; ++i)
        r.setCaption(head, QStringLiteral("lblCoAdd%1").arg(i), company[QStringLiteral("CoAdd%1").arg(i)].text());
    r.setCaption(head, QStringLiteral("lblTinNo"), company["CoGST"].text());
    r.setCaption(head, QStringLiteral("lblCSTNo"), company["CoCST"].text());
    r.setCaption(head, QStringLiteral("lblContactNo"), company["CoPhone1"].text() + "," + company["CoPhone2"].text());

    if (!customer.eof()) {
        r.setCaption(head, QStringLiteral("lblCustomerName"), customer["CustName"].text());
        for (int i = 1; i <= 4; ++i)
            r.setCaption(head, QStringLiteral("lblCustAdd%1").arg(i),
                         customer[QStringLiteral("CustOffAdd%1").arg(i)].text());
        r.setCaption(head, QStringLiteral("lblCustTINNo"), customer["CustGST"].text());
        r.setCaption(head, QStringLiteral("lblCustCSTNo"), customer["CustCST"].text());
        r.setCaption(head, QStringLiteral("lblCustContactNo"),
                     customer["CustOffPhone"].text() + "," + customer["CustMobileNo"].text());
    }

    if (!sales.eof()) {
        r.setCaption(head, QStringLiteral("lblInvoiceNo"), sales["SalesNo"].text());
        r.setCaption(head, QStringLiteral("lblInvoiceDate"), rows.salesDate());
        r.setCaption(head, QStringLiteral("lblInvoiceTime"), rows.salesTime());
    }

    // The totals as the screen shows them.
    DocumentControls& boxes = doc.controls();
    const double net = Val(boxes.txtNetAmount().Text);
    r.setCaption(foot, QStringLiteral("lblSubTotal"),
                 Format(Val(boxes.txtItemTotalValue().Text), QStringLiteral("0.00")));
    r.setCaption(foot, QStringLiteral("lblNetAmount"), Format(net, QStringLiteral("0.00")));
    r.setCaption(foot, QStringLiteral("lblRsInWords"), NtoW(net));

    // The lines exactly as the grid shows them.
    using namespace SalesGridLayout;
    TextRecords lines;
    lines.appendField(QStringLiteral("slno"), 12);
    lines.appendField(QStringLiteral("ItemName"), 200);
    for (const char* field : {"Qty", "Uom", "ItemRate", "DiscPer", "TaxPer", "ItemValue"})
        lines.appendField(QString::fromLatin1(field), 30);
    const GridModel& grid = doc.grdItem();
    for (int row = 1; row < grid.Rows(); ++row) {
        const auto cell = [&](int col) { return grid.TextMatrix(row, col).trimmed(); };
        lines.addRecord({QString::number(row), cell(ItemName), cell(Quantity), cell(UOM), cell(Rate), cell(DisPercent),
                         cell(TaxPercent), cell(Value)});
    }
    r.setDataSource(std::move(lines));
    return r;
}

}  // namespace kavrol
