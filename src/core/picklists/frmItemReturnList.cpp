#include "core/picklists/frmItemReturnList.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "platform/Controls.h"
#include "platform/ListModel.h"
#include "platform/ListView.h"

namespace kavrol {

namespace {
constexpr int kBalanceColumn = 8;  // the ninth column, "Balance Qty"
}

frmItemReturnList::frmItemReturnList(QWidget* parent) : KForm(QStringLiteral("frmItemReturnList"), parent) {
    setCaption(QStringLiteral("Sales Items List"));
    lvwItems = new ListModel(this);
    lvwItems->setCheckboxes(true);
    lvwItemsView = new QTableView(this);
    lvwItemsView->setObjectName(QStringLiteral("lvwItems"));
    lvwItemsView->setModel(lvwItems);
    lvwItemsView->verticalHeader()->hide();
    lvwItemsView->setSelectionBehavior(QAbstractItemView::SelectRows);
    btnOk = commandButton(this, "btnOk", "&Ok");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvwItemsView);
    layout->addWidget(btnOk, 0, Qt::AlignRight);
    resize(760, 360);
    connect(lvwItems, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        if (checking_ || from.column() != 0) return;
        for (int row = from.row(); row <= to.row(); ++row)
            handle("lvwItems_ItemCheck", [&] { lvwItems_ItemCheck(row + 1); });
    });
    connect(lvwItems, &QAbstractItemModel::columnsInserted, this, [this] { showListColumns(lvwItemsView, *lvwItems); });
    connect(btnOk, &QPushButton::clicked, this, [this] {
        handle("btnOk_Click", [&] {
            gDialogOk = true;
            hide();
        });
    });
}

void frmItemReturnList::lvwItems_ItemCheck(int item) {
    if (!lvwItems->Checked(item)) return;
    if (Val(lvwItems->cell(item, kBalanceColumn)) > 0) return;
    checking_ = true;
    lvwItems->setChecked(item, false);
    checking_ = false;
}

void frmItemReturnList::setupColumns(bool purchaseSide, const QString& batchCaption, bool batchShown,
                                     bool expiryShown) {
    lvwItems->Clear();
    lvwItems->clearColumns();
    int nameWidth = purchaseSide ? 1500 : 2000;
    // On the sales side a hidden batch or expiry column gives its width to the name.
    if (!purchaseSide) nameWidth += (batchShown ? 0 : 1000) + (expiryShown ? 0 : 1000);
    lvwItems->addColumn(QStringLiteral("Sl"), 400);
    lvwItems->addColumn(QStringLiteral("Item Code"), 0);
    lvwItems->addColumn(QStringLiteral("Item Ref"), 1200);
    lvwItems->addColumn(QStringLiteral("Item Name"), nameWidth);
    lvwItems->addColumn(batchCaption.trimmed().isEmpty() ? QStringLiteral("Batch No") : batchCaption,
                        batchShown ? 1000 : 0);
    lvwItems->addColumn(QStringLiteral("Expiry Date "), expiryShown ? 1000 : 0);
    lvwItems->addColumn(purchaseSide ? QStringLiteral("Purchase Qty") : QStringLiteral("Sales Qty"), 1400);
    lvwItems->addColumn(QStringLiteral("Returned Qty"), 1400);
    lvwItems->addColumn(QStringLiteral("Balance Qty"), 1400);
    lvwItems->addColumn(QStringLiteral("UOM"), purchaseSide ? 1000 : 2000);
    if (purchaseSide) setCaption(QStringLiteral("Purchase Item Details"));
}

}  // namespace kavrol
