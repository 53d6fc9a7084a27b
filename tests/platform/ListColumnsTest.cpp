#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableView>
#include <memory>

#include "platform/GridView.h"
#include "platform/ListModel.h"
#include "platform/ListView.h"

namespace kavrol::test {
namespace {

TEST(ListColumns, ListAndGridColumnsAreNeverNarrowerThanTheirHeadings) {
    ListModel list;
    list.addColumn("Tax %", 300);
    list.addColumn("Commodity Name", 3000);
    std::unique_ptr<QTableView> listView(newListView(&list, "lvwList", nullptr));
    GridModel grid(nullptr, 2, 2);
    grid.setFixedRows(1);
    grid.setTextMatrix(0, 0, "VAT Type");
    grid.setTextMatrix(0, 1, "Commision");
    grid.setColWidth(0, 150);
    grid.setColWidth(1, 3000);
    GridView gridView(&grid);
    for (QTableView* view : {listView.get(), static_cast<QTableView*>(&gridView)}) {
        QHeaderView* header = view->horizontalHeader();
        EXPECT_GE(view->columnWidth(0), header->sectionSizeHint(0)) << view->objectName().toStdString();
        EXPECT_EQ(view->columnWidth(1), 200) << "a wide column keeps the width it was given";
    }
}

}  // namespace
}  // namespace kavrol::test
