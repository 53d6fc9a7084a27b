#include "core/GridSearch.h"

#include <QHeaderView>
#include <QScrollBar>

#include "core/GridRows.h"
#include "core/Public_Dec.h"
#include "core/TextMatch.h"
#include "platform/GridView.h"

namespace kavrol {

namespace {

constexpr int kTwipsPerPixel = 15;

// One master the list can search. Columns are written as the statement needs them; nothing of the
// typed text ever enters the statement's text.
struct SearchKind {
    const char* kind;
    const char* select;  // the code, the reference and the name, in that order
    const char* from;
    const char* refColumn;
    const char* nameColumn;  // nullptr: no search by name
    bool nameStartsWith;     // else the name contains the text
    const char* filter;      // always, when not empty
    const char* refFilter;   // searches by reference only, when not empty
    const char* refOrder;    // nullptr: no order asked for
    const char* nameOrder;
};

const SearchKind kKinds[] = {
    {"CUSTOMER", "CUSTOMER.CustCode, CUSTOMER.CustRefName, CUSTOMER.CustName", "CUSTOMER", "CUSTOMER.CustRefName",
     "CUSTOMER.CustName", false, "", "", "CUSTOMER.CustRefName", "CUSTOMER.CustName"},
    {"SUPPLIER", "SUPPLIER.SuppCode, SUPPLIER.SuppRefName, SUPPLIER.SuppName", "SUPPLIER", "SUPPLIER.SuppRefName",
     "SUPPLIER.SuppName", false, "", "", "SUPPLIER.SuppRefName", "SUPPLIER.SuppName"},
    {"SALESMAN", "SALESMAN.SalesManCode, SALESMAN.SalesManRefName, SALESMAN.SalesManName", "SALESMAN",
     "SALESMAN.SalesManRefName", "SALESMAN.SalesManName", false, "", "", "SALESMAN.SalesManRefName",
     "SALESMAN.SalesManName"},
    {"VATCATEGORY", "VATCATEGORY.VATCategoryCode, VATCATEGORY.VATCategoryID, VATCATEGORY.VATCategoryName",
     "VATCATEGORY", "VATCATEGORY.VATCategoryID", "VATCATEGORY.VATCategoryName", false, "", "VATCATEGORY.VATType = 2",
     "VATCATEGORY.VATCategoryID", "VATCATEGORY.VATCategoryName"},
    {"ITEM", "ITEM.ItemCode, ITEM.ItemRefNo, ITEM.ItemName", "ITEM", "ITEM.ItemRefNo", "ITEM.ItemName", true, "", "",
     "ITEM.ItemRefNo", "ITEM.ItemName"},
    {"CASH", "ACCMASTER.AcCode, ACCMASTER.AcRefName, ACCMASTER.AcName", "ACCMASTER", "ACCMASTER.AcRefName",
     "ACCMASTER.AcName", true, "ACCMASTER.AcSLYN = 0 AND ACCMASTER.GrCode = 10001", "", "ACCMASTER.AcRefName",
     "ACCMASTER.AcName"},
    {"ACCOUNT", "ACCMASTER.AcCode, ACCMASTER.AcRefName, ACCMASTER.AcName", "ACCMASTER", "ACCMASTER.AcRefName",
     "ACCMASTER.AcName", true, "ACCMASTER.AcSLYN = 0", "", "ACCMASTER.AcRefName", "ACCMASTER.AcName"},
    {"JOURNAL", "ACCMASTER.AcCode, ACCMASTER.AcRefName, ACCMASTER.AcName", "ACCMASTER", "ACCMASTER.AcRefName",
     "ACCMASTER.AcName", true, "ACCMASTER.AcSLYN = 0 AND ACCMASTER.GrCode <> 10001", "", "ACCMASTER.AcRefName",
     "ACCMASTER.AcName"},
    {"DOCTOR", "DOCTORMASTER.DoctorCode, DOCTORMASTER.DoctorID, DOCTORMASTER.DoctorName", "DOCTORMASTER",
     "DOCTORMASTER.DoctorID", "DOCTORMASTER.DoctorName", false, "", "", "DOCTORMASTER.DoctorID",
     "DOCTORMASTER.DoctorName"},
    {"GODOWN", "GODOWNMASTER.GoDownCode, GODOWNMASTER.GoDownId, GODOWNMASTER.GoDownName", "GODOWNMASTER",
     "GODOWNMASTER.GoDownId", "GODOWNMASTER.GoDownName", false, "", "", "GODOWNMASTER.GoDownId",
     "GODOWNMASTER.GoDownName"},
    {"SALES", "SALES.SalesNo, SALES.SalesNo, CUSTOMER.CustName",
     "SALES INNER JOIN CUSTOMER ON SALES.Customer = CUSTOMER.CustCode", "SALES.SalesNo", nullptr, false,
     "SALES.SalesType = ?", "", nullptr, nullptr},
    // Accepted orders with at least one line not yet billed in full.
    {"ORDERSALES", "DISTINCT ORDERENTRY.OrderNo, ORDERENTRY.OrderNo, CUSTOMER.CustName",
     "ORDERENTRYITEMS INNER JOIN ORDERENTRY ON ORDERENTRY.OrderNo = ORDERENTRYITEMS.OrderNo "
     "INNER JOIN CUSTOMER ON ORDERENTRY.Customer = CUSTOMER.CustCode",
     "ORDERENTRY.OrderNo", nullptr, false,
     "ORDERENTRY.OrderStatus = 1 AND ORDERENTRYITEMS.ItemQuantity > COALESCE((SELECT SUM(SALESITEMS.ItemQuantity) "
     "FROM SALESITEMS WHERE SALESITEMS.OrderNo = ORDERENTRYITEMS.OrderNo AND SALESITEMS.ItemCode = "
     "ORDERENTRYITEMS.ItemCode), 0)",
     "", nullptr, nullptr},
};

const SearchKind* findKind(const QString& kind) {
    for (const SearchKind& k : kKinds)
        if (kind == QLatin1String(k.kind)) return &k;
    return nullptr;
}

// Above every character that can follow a prefix, so [text, text + this) holds exactly the values that
// start with text in the code-point order the indexes keep.
QString prefixEnd(const QString& text) { return text + QChar(0xDBFF) + QChar(0xDFFF); }

// The query of a kind, or false when the kind has none (an unknown kind, or a document kind by name).
bool buildQuery(const SearchKind& k, bool byName, const QString& typed, short salesType, int areaCode, QString& sql,
                Binds& binds) {
    if (byName && !k.nameColumn) return false;
    const QString column = QString::fromLatin1(byName ? k.nameColumn : k.refColumn);
    QStringList where;
    // Starts-with is a range on the trimmed, upper-cased column, which its index serves.
    if (!byName || k.nameStartsWith) {
        const QString key = QStringLiteral("UPPER(TRIM(%1))").arg(column);
        where << key + QStringLiteral(" >= UPPER(?)") << key + QStringLiteral(" < UPPER(?)");
        binds << typed << prefixEnd(typed);
    } else {
        where << likeCondition(column);
        binds << containsPattern(typed);
    }
    if (*k.filter) where << QString::fromLatin1(k.filter);
    if (!byName && *k.refFilter) where << QString::fromLatin1(k.refFilter);
    if (QLatin1String(k.kind) == QLatin1String("SALES")) binds << int(salesType);
    if (QLatin1String(k.kind) == QLatin1String("CUSTOMER") && areaCode != 0) {
        where << QStringLiteral("CUSTOMER.AreaCode = ?");
        binds << areaCode;
    }
    sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3")
              .arg(QLatin1String(k.select), QLatin1String(k.from), where.join(QStringLiteral(" AND ")));
    if (QLatin1String(k.kind) == QLatin1String("SALES")) {
        sql += QStringLiteral(" ORDER BY SALES.SortSalesNo");
    } else if (const char* order = byName ? k.nameOrder : k.refOrder) {
        // The data file's comparisons ignore case, and so does its order.
        sql += QStringLiteral(" ORDER BY UPPER(TRIM(%1))").arg(QLatin1String(order));
    }
    return true;
}

// The row to highlight: by reference the first whose reference starts with the text, by name the first
// whose name holds it; -1 when none does.
int bestRow(const GridModel& grid, bool byName, const QString& typed) {
    const QString upper = typed.toUpper();
    for (int r = 0; r < grid.Rows(); ++r) {
        if (byName ? grid.TextMatrix(r, 2).contains(typed, Qt::CaseInsensitive)
                   : grid.TextMatrix(r, 1).trimmed().toUpper().startsWith(upper))
            return r;
    }
    return -1;
}

bool isNameField(const QString& field) {
    return field.trimmed().compare(QLatin1String("NAME"), Qt::CaseInsensitive) == 0;
}

}  // namespace

bool gridSearchQuery(const QString& kind, const QString& field, const QString& text, short salesType, int areaCode,
                     QString& sql, Binds& binds) {
    const SearchKind* k = findKind(kind);
    return k && buildQuery(*k, isNameField(field), text.trimmed(), salesType, areaCode, sql, binds);
}

void grdIdSearch_Align(GridView& view, const QString& /*kind*/) {
    guarded("modGenCoding", "grdIdSearch_Align", [&] {
        GridModel& grid = *view.grid();
        grid.setCols(3);
        // The list has no heading: row 0 is the first record.
        if (grid.FixedCols() != 0) grid.setFixedCols(0);
        if (grid.FixedRows() != 0) grid.setFixedRows(0);
        grid.setColAlignment(1, 1);
        grid.setColAlignment(2, 1);
    });
}

void Grd_Search(GridView& view, const QString& kind, const QString& field, const QString& text, int top, int left,
                short salesType, int areaCode) {
    guarded("modGenCoding", "Grd_Search", [&] {
        GridModel& grid = *view.grid();
        grdIdSearch_Align(view, kind);
        const QString typed = text.trimmed();
        if (typed.isEmpty()) {
            view.setVisible(false);
            grid.setRows(0);
            grid.setCols(3);
            return;
        }
        grid.setRows(0);
        grid.setCols(3);
        grid.setColWidth(0, 0);
        grid.setColWidth(1, 1900);
        grid.setColWidth(2, 5500);
        view.move(left / kTwipsPerPixel, (top + 100) / kTwipsPerPixel);
        view.setVisible(true);
        view.raise();

        const bool byName = isNameField(field);
        QString sql;
        Binds binds;
        if (!gridSearchQuery(kind, field, typed, salesType, areaCode, sql, binds))
            raiseError(kErrInvalidProcedureCall, QStringLiteral("modGenCoding"),
                       QStringLiteral("Command text was not set for the command object."));

        auto select = [&grid](int row, int rowSel) {
            grid.setRow(row);
            grid.setCol(0);
            grid.setRowSel(rowSel);
            grid.setColSel(grid.Cols() - 1);
        };
        Recordset rs = gConnection.OpenRecordset(sql, binds);
        if (rs.RecordCount() > 0) {
            const int count = rs.RecordCount();
            grid.setRows(count);
            // One fill of the whole block rather than cell by cell: this runs on every keystroke.
            select(0, count - 1);
            grid.setClip(rs.GetString());
            grid.setTopRow(0);
            select(0, 0);
        }
        if (grid.Rows() == 0) return;
        const int best = bestRow(grid, byName, typed);
        if (best < 0) {
            grid.setRows(0);
            return;
        }
        grid.setTopRow(best);
        select(best, best);
    });
}

void Grd_SearchNavigate(int keyCode, GridView& view) {
    guarded("modGenCoding", "Grd_SearchNavigate", [&] {
        GridModel& grid = *view.grid();
        if (keyCode != kKeyCodeDown && keyCode != kKeyCodeUp) return;
        if (grid.Rows() < 1 || view.isHidden()) return;
        const int last = grid.Rows() - 1;
        if (keyCode == kKeyCodeDown)
            grid.setRow(grid.Row() >= last ? 0 : grid.Row() + 1);
        else
            grid.setRow(grid.Row() <= 0 ? last : grid.Row() - 1);
        grid.setTopRow(grid.Row());
        Select_GridRow(grid, grid.Row(), 0, grid.Row(), grid.Cols() - 1);
    });
}

GridView* createIdSearchGrid(QWidget* parent) {
    auto* grid = new GridModel(nullptr, 0, 3);
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    auto* view = new GridView(grid, parent);
    grid->setParent(view);
    view->setObjectName(QStringLiteral("grdIdSearch"));
    view->setFocusPolicy(Qt::NoFocus);
    // Wide enough for the reference and name columns, about eight rows high; screens may resize it.
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * view->frameWidth();
    view->resize((1900 + 5500) / kTwipsPerPixel + view->verticalScrollBar()->sizeHint().width() + frame,
                 8 * view->verticalHeader()->defaultSectionSize() + frame);
    view->hide();
    return view;
}

}  // namespace kavrol
