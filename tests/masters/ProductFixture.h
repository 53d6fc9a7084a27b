#pragma once
// The item master on a small shop: units, groups, a make, a location and two commodities, the built-in
// administrator logged in as an administrator, and stand-in screens for the masters the item master
// opens (the real ones are made by the program's own factory).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include "core/FormFactory.h"
#include "core/NumText.h"
#include "core/Settings.h"
#include "core/picklists/MasterIdBoxes.h"
#include "core/picklists/frmSearch.h"
#include "masters/frmProductNormal.h"
#include "platform/ListModel.h"
#include "support/Fixture.h"
#include "support/Rows.h"

namespace kavrol::test {

// A master screen as the item master sees it: a form with New and Delete buttons.
class StandInMaster : public KForm {
  public:
    explicit StandInMaster(const QString& name) : KForm(name) {
        for (const char* button : {"btnNew", "btnRemove"}) {
            auto* b = new QPushButton(QString::fromLatin1(button), this);
            b->setObjectName(QString::fromLatin1(button));
        }
    }
    bool buttonEnabled(const char* name) const {
        return findChild<QPushButton*>(QString::fromLatin1(name))->isEnabled();
    }
};

class ProductTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        gUserType = 1;
        for (auto [code, name] :
             std::initializer_list<std::pair<int, const char*>>{{1, "BOX"}, {2, "NOS"}, {3, "KG"}, {4, "DOZEN"}})
            exec("INSERT INTO UOM (UOMCode, UOMName) VALUES (?, ?)", {code, name});
        exec("INSERT INTO ITEMGROUP (ItemGrCode, ItemGrName, ItemGrRefName, UserCode) VALUES (1, 'SOAPS', 'SP', 1)");
        exec("INSERT INTO ITEMGROUP (ItemGrCode, ItemGrName, ItemGrRefName, UserCode) VALUES (2, 'TABLETS', 'TB', 1)");
        exec("INSERT INTO ITEMMAKEMASTER (ItemMakeCode, ItemMakeName, ItemMakeID) VALUES (5, 'HINDUSTAN ', 'HUL')");
        exec("INSERT INTO LOCATION (LocationCode, LocationName, LocationRef) VALUES (7, 'RACK ONE', 'R1')");
        exec(
            "INSERT INTO ITEMCOMMODITY (CommodityCode, CommodityName, CommodityID, CommodityPercentage) "
            "VALUES (3, 'GENERAL GOODS', 'GEN', 12.5)");
        exec(
            "INSERT INTO ITEMCOMMODITY (CommodityCode, CommodityName, CommodityID, CommodityPercentage) "
            "VALUES (4, 'MEDICINES', 'MED', 5)");
        previousFactory_ = setFormFactory([this](const QString& name) -> KForm* {
            made.append(name);
            if (name == QLatin1String("frmProductNormal")) return new frmProductNormal;
            return new StandInMaster(name);
        });
    }
    void TearDown() override {
        setFormFactory(previousFactory_);
        KavrolTest::TearDown();
    }

    frmProductNormal* open() {
        auto* f = new frmProductNormal;
        f->show();
        QApplication::setActiveWindow(f);
        f->activateWindow();
        return f;
    }

    // Types into a box as the user does (the box gets the focus first).
    static void type(QWidget* box, const QString& text) {
        box->setFocus();
        QTest::keyClicks(box, text);
    }
    // Replaces a box's text by typing, then leaves it with Enter.
    static void enter(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    static void choose(QComboBox* combo, const QString& unit) { combo->setCurrentIndex(combo->findText(unit)); }

    // The screen filled for a new item: group SP, reference and name, commodity GEN, unit NOS.
    void fillNewItem(frmProductNormal* f, const QString& ref = "soap1", const QString& name = "LUX SOAP") {
        enter(f->txtRefName, "sp");
        enter(f->txtItemRefName, ref);
        f->txtItemName->setText(name);
        enter(f->txtCommodityID, "GEN");
        choose(f->cmbItemUOM, "NOS");
    }

    // Saves with F10 and expects the message.
    void save(frmProductNormal* f, const QString& expected) {
        messages.expect(expected);
        QTest::keyClick(f->txtItemName, Qt::Key_F10);
    }

    int itemCount() { return scalar("SELECT COUNT(*) FROM ITEM").toInt(); }
    Row item(int code) { return tableRow("ITEM", "ItemCode = ?", {code}); }

    // Answers the next pick-list with the code (0: cancelled), noting its query.
    void pickListChooses(int code) {
        onModal([this, code](QWidget* form) {
            EXPECT_EQ(form->objectName(), "frmSearch");
            EXPECT_TRUE(gSearchActive2);
            askedSql = gSearchSQL;
            askedBinds = static_cast<frmSearch*>(form)->queryBinds();
            gLookupCode = code;
            form->close();
        });
    }

    // A stored item: SOAP1 "LUX SOAP" in group 1, commodity 3, unit NOS, with the columns given.
    void storeItem(int code, const QString& ref, const QString& extraColumns = QString(),
                   const QString& extraValues = QString()) {
        exec(QStringLiteral("INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, ItemGrCode, CommodityCode, UOMCode%1) "
                            "VALUES (?, ?, ?, 1, 3, 2%2)")
                 .arg(extraColumns.isEmpty() ? QString() : ", " + extraColumns,
                      extraValues.isEmpty() ? QString() : ", " + extraValues),
             {code, "ITEM " + ref, ref});
    }

    // Loads a stored item by typing its reference and leaving the box.
    void load(frmProductNormal* f, const QString& ref) { enter(f->txtItemRefName, ref); }

    QStringList made;  // the master screens the item master asked for
    QString askedSql;
    Binds askedBinds;

  private:
    FormFactory previousFactory_;
};

// An item kept by batch with 12 sub-units to the unit and two decimals (PARA, code 1), its opening batches
// and stock rows; a multi-user installation with stock checking.
class StockedItemTest : public ProductTest {
  protected:
    void SetUp() override {
        ProductTest::SetUp();
        CONTROLS.BatchNumberYN = true;
        CONTROLS.StockCheckingYN = true;
        CONTROLS.ProcessType = false;
        storeItem(1, "PARA", "UOMSubCode, SubQuantity, FormatDigits, BatchNoRequired, StockRequired, SaleRate",
                  "1, 12, 2, 1, 1, 10");
        exec(
            "INSERT INTO ITEMOPENING (ItemCode, Batchno, ExpiryDate, ItemQuantity, SaleRate) VALUES "
            "(1, ' B1 ', ?, 29, 12.346)",
            {QDate(2027, 3, 15)});
        exec(
            "INSERT INTO ITEMOPENING (ItemCode, Batchno, ExpiryDate, ItemQuantity, SaleRate) VALUES "
            "(1, 'B2', ?, 12, 10)",
            {QDate(2028, 2, 10)});
        exec(
            "INSERT INTO ITEMSTOCK (ItemCode, BatchNo, ExpiryDate, CurrentStock, TempStock, SaleRate, Selected) "
            "VALUES (1, 'B1', ?, 50, 50, 12, 0)",
            {QDate(2027, 3, 31)});
        exec(
            "INSERT INTO ITEMSTOCK (ItemCode, BatchNo, ExpiryDate, CurrentStock, TempStock, SaleRate, Selected) "
            "VALUES (1, 'B2', ?, 30, 31, 10, 0)",
            {QDate(2028, 2, 29)});
    }

    QStringList openingRows() {
        QStringList rows;
        for (Recordset rs = query("SELECT Batchno, ExpiryDate, ItemQuantity, SaleRate FROM ITEMOPENING "
                                  "WHERE ItemCode = 1 ORDER BY Batchno");
             !rs.eof(); rs.MoveNext())
            rows << QString("%1|%2|%3|%4")
                        .arg(rs["Batchno"].text(), rs["ExpiryDate"].toDate().toString(Qt::ISODate),
                             rs["ItemQuantity"].text(), rs["SaleRate"].text());
        return rows;
    }
    QStringList stockRows(int code = 1) {
        QStringList rows;
        for (Recordset rs = query("SELECT BatchNo, CurrentStock, TempStock, Selected FROM ITEMSTOCK "
                                  "WHERE ItemCode = ? ORDER BY BatchNo",
                                  {code});
             !rs.eof(); rs.MoveNext())
            rows << QString("%1|%2|%3|%4")
                        .arg(rs["BatchNo"].text(), rs["CurrentStock"].text(), rs["TempStock"].text(),
                             rs["Selected"].text());
        return rows;
    }
    int flags() { return scalar("SELECT SUM(Selected) FROM ITEMSTOCK WHERE ItemCode = 1").toInt(); }
};

}  // namespace kavrol::test
