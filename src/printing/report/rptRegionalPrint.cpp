#include "printing/report/rptRegionalPrint.h"

#include "core/ItemAttributes.h"
#include "core/NumText.h"
#include "engine/SalesDocument.h"
#include "printing/report/BillRows.h"

namespace kavrol {

namespace {

using Kind = ReportSection::Kind;

constexpr int kWidth = 10466;  // A4 between the margins
// Regional names are stored in the encoding of this font, which draws them as regional script.
const QString kRegionalFont = QStringLiteral("Bamini");
constexpr double kRegionalFontSize = 11;

void regional(ReportControl& c) {
    c.FontName = kRegionalFont;
    c.FontSize = kRegionalFontSize;
}

// The fixed layout; the labels filled at run time have no caption of their own.
BandReport layout() {
    BandReport r(QStringLiteral("Sales Bill"));
    r.FontSize = 9;

    ReportSection& head = r.addSection(Kind::ReportHeader, QStringLiteral("Section4"), 2280);
    ReportControl& name = head.addLabel(QStringLiteral("lblCoName"), 0, 0, kWidth, QString(), 320);
    name.Alignment = Qt::AlignHCenter;
    name.FontBold = true;
    name.FontSize = 12;
    for (int i = 1; i <= 3; ++i)
        head.addLabel(QStringLiteral("lblCoAddress%1").arg(i), 0, 100 + i * 240, kWidth).Alignment = Qt::AlignHCenter;
    head.addRule(0, 1100, kWidth);
    head.addLabel(QStringLiteral("lblCustName"), 120, 1160, 6000).FontBold = true;
    for (int i = 1; i <= 3; ++i) head.addLabel(QStringLiteral("lblCustAdd%1").arg(i), 120, 1180 + i * 240, 6000);
    head.addLabel(QStringLiteral("Label1"), 6600, 1160, 1200, QStringLiteral("Bill No :"));
    head.addLabel(QStringLiteral("lblSalesNo"), 7800, 1160, 2666).FontBold = true;
    head.addLabel(QStringLiteral("Label2"), 6600, 1420, 1200, QStringLiteral("Date   :"));
    head.addLabel(QStringLiteral("lblSalesDate"), 7800, 1420, 2666);
    head.addLabel(QStringLiteral("Label3"), 6600, 1660, 1200, QStringLiteral("Time   :"));
    head.addLabel(QStringLiteral("lblSalesTime"), 7800, 1660, 2666);
    head.addRule(0, 2200, kWidth);

    // The columns, left to right: heading label, heading, text box, line field, left edge, width, right-aligned,
    // in the regional font.
    struct Column {
        const char* label;
        const char* heading;
        const char* box;
        const char* field;
        int left;
        int width;
        bool right;
        bool regional;
    };
    static const Column columns[] = {
        {"Label4", "Sl.", "txtSl", "Sl", 60, 600, false, false},
        {"Label5", "nghUspd; ngah;", "txtItemName", "ItemName", 720, 4800, false, true},
        {"Label6", "Quatity", "txtItemQuantity", "ItemQuantity", 5600, 1400, true, false},
        {"Label7", "Rate", "txtItemRate", "ItemRate", 7080, 1500, true, false},
        {"Label8", "Item Value", "txtItemValue", "ItemValue", 8660, 1746, true, false},
    };
    ReportSection& pageHead = r.addSection(Kind::PageHeader, QStringLiteral("Section2"), 380);
    ReportSection& detail = r.addSection(Kind::Detail, QStringLiteral("Section1"), 300);
    for (const Column& c : columns) {
        const Qt::Alignment align = c.right ? Qt::AlignRight : Qt::AlignLeft;
        ReportControl& h =
            pageHead.addLabel(QString::fromLatin1(c.label), c.left, 20, c.width, QString::fromLatin1(c.heading), 300);
        h.Alignment = align;
        h.FontBold = !c.regional;
        ReportControl& t =
            detail.addTextBox(QString::fromLatin1(c.box), QString::fromLatin1(c.field), c.left, 10, c.width, 280);
        t.Alignment = align;
        if (c.regional) {
            regional(h);
            regional(t);
        }
    }
    pageHead.addRule(0, 340, kWidth);

    r.addSection(Kind::PageFooter, QStringLiteral("Section3"), 120).addRule(0, 60, kWidth);

    ReportSection& foot = r.addSection(Kind::ReportFooter, QStringLiteral("Section5"), 1500);
    foot.addRule(0, 60, kWidth);
    const auto totalRow = [&](const QString& captionName, const QString& caption, const QString& amountName, int row,
                              bool bold = false) {
        const int top = 120 + row * 260;
        foot.addLabel(captionName, 5600, top, 2900, caption).FontBold = bold;
        ReportControl& a = foot.addLabel(amountName, 8660, top, 1746);
        a.Alignment = Qt::AlignRight;
        a.FontBold = bold;
    };
    totalRow(QStringLiteral("Label9"), QStringLiteral("Total :"), QStringLiteral("lblTotal"), 0);
    totalRow(QStringLiteral("lblTaxLabel"), QStringLiteral("Tax Amount  :"), QStringLiteral("lblTaxAmount"), 1);
    totalRow(QStringLiteral("Label11"), QStringLiteral("Net Amount  :"), QStringLiteral("lblNetAmount"), 2, true);
    totalRow(QStringLiteral("lblReceivedLabel"), QStringLiteral("Received Amount  :"),
             QStringLiteral("lblReceivedAmount"), 3);
    totalRow(QStringLiteral("lblBalanceLabel"), QStringLiteral("Balance Amount  :"), QStringLiteral("lblBalanceAmount"),
             4);
    foot.addRule(0, 1440, kWidth);
    return r;
}

}  // namespace

BandReport rptRegionalPrint(SalesDocument& doc) {
    BandReport r = layout();
    const QString head = QStringLiteral("Section4"), foot = QStringLiteral("Section5");
    const auto amount = [](double value) { return Format(value, QStringLiteral("0.00")); };
    DocumentControls& boxes = doc.controls();

    double charges = Val(boxes.txtPFCharges().Text);
    for (int slot = 1; slot <= kTaxSlotCount; ++slot) charges += Val(boxes.slotBox(slot).Text);

    const BillRows rows = BillRows::read(doc);
    r.setCaption(head, QStringLiteral("lblCoName"), rows.company["CoName"].text());
    for (int i = 1; i <= 3; ++i)
        r.setCaption(head, QStringLiteral("lblCoAddress%1").arg(i),
                     rows.company[QStringLiteral("CoAdd%1").arg(i)].text());
    if (!rows.customer.eof()) {
        r.setCaption(head, QStringLiteral("lblCustName"), rows.customer["CustName"].text());
        for (int i = 1; i <= 3; ++i)
            r.setCaption(head, QStringLiteral("lblCustAdd%1").arg(i),
                         rows.customer[QStringLiteral("CustOffAdd%1").arg(i)].text());
    }
    if (!rows.sales.eof()) {
        r.setCaption(head, QStringLiteral("lblSalesNo"), rows.sales["SalesNo"].text());
        r.setCaption(head, QStringLiteral("lblSalesDate"), rows.salesDate());
        r.setCaption(head, QStringLiteral("lblSalesTime"), rows.salesTime());
    }

    r.setCaption(foot, QStringLiteral("lblTotal"), amount(Val(boxes.txtItemTotalValue().Text)));
    r.control(foot, QStringLiteral("lblTaxLabel")).Visible = charges > 0;
    r.control(foot, QStringLiteral("lblTaxAmount")).Visible = charges > 0;
    r.setCaption(foot, QStringLiteral("lblTaxAmount"), amount(charges));
    r.setCaption(foot, QStringLiteral("lblNetAmount"), amount(Val(boxes.txtNetAmount().Text)));
    // The received and balance lines belong to a bill paid partly by card.
    const bool card = Val(doc.header().txtCreditCardAmount) > 0;
    for (const char* name : {"lblReceivedLabel", "lblReceivedAmount", "lblBalanceLabel", "lblBalanceAmount"})
        r.control(foot, QString::fromLatin1(name)).Visible = card;
    if (card) {
        r.setCaption(foot, QStringLiteral("lblReceivedAmount"), amount(Val(boxes.txtReceivedAmount().Text)));
        r.setCaption(foot, QStringLiteral("lblBalanceAmount"), amount(Val(boxes.txtBalanceAmt().Text)));
    }

    // The lines as the grid shows them; an item's regional name, as stored, in place of its name.
    using namespace SalesGridLayout;
    TextRecords lines;
    lines.appendField(QStringLiteral("Sl"), 12);
    for (const char* field : {"ItemName", "ItemQuantity", "ItemRate", "ItemValue"})
        lines.appendField(QString::fromLatin1(field), 30);
    const GridModel& grid = doc.grdItem();
    for (int row = 1; row < grid.Rows(); ++row) {
        const auto cell = [&](int col) { return grid.TextMatrix(row, col).trimmed(); };
        const QString regionalName = Get_RegionalName(int(Round(Val(grid.TextMatrix(row, ItemCode)))));
        lines.addRecord({QString::number(row), regionalName.trimmed().isEmpty() ? cell(ItemName) : regionalName,
                         cell(Quantity), cell(Rate), cell(Value)});
    }
    r.setDataSource(std::move(lines));
    return r;
}

}  // namespace kavrol
