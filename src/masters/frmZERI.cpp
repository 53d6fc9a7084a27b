#include "masters/frmZERI.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Public_Dec.h"
#include "core/TextMatch.h"
#include "core/modGenRoutines.h"
#include "platform/Controls.h"
#include "platform/GridView.h"

namespace kavrol {

frmZERI::frmZERI(QWidget* parent) : KForm(QStringLiteral("frmZERI"), parent) {
    setCaption(QStringLiteral("ZERI"));
    // A plain look-up window: none of the shared keys, and an apostrophe is searched like any character.
    setEnterMovesNext(false);
    setEscapeAsksExit(false);
    setF4Closes(false);
    setRefuseApostrophe(false);

    auto* layout = new QGridLayout(this);
    txtGenericName = textBox(this, "txtGenericName");
    txtMakeName = textBox(this, "txtMakeName");
    txtItemName = textBox(this, "txtItemName");
    cmdSearch = commandButton(this, "cmdSearch", "&Search");
    const std::pair<QLineEdit*, const char*> captioned[] = {
        {txtGenericName, "Generic Name"}, {txtMakeName, "Make"}, {txtItemName, "Product Name"}};
    for (int column = 0; column < 3; ++column) {
        QLabel* caption = textLabel(this, captioned[column].second);
        caption->setBuddy(captioned[column].first);
        layout->addWidget(caption, 0, column);
        layout->addWidget(captioned[column].first, 1, column);
    }
    layout->addWidget(cmdSearch, 1, 3);

    grdZERI = new GridModel(this);
    grdZERIView = new GridView(grdZERI, this);
    grdZERIView->setObjectName(QStringLiteral("grdZERI"));
    layout->addWidget(grdZERIView, 2, 0, 1, 4);
    layout->setRowStretch(2, 1);
    resize(840, 480);

    connect(cmdSearch, &QPushButton::clicked, this, [this] { handle("cmdSearch_Click", [this] { Grid_Display(); }); });
    connect(txtGenericName, &QLineEdit::textChanged, this,
            [this] { handle("txtGenericName_Change", [this] { Grid_Display(); }); });
    connect(txtMakeName, &QLineEdit::textChanged, this,
            [this] { handle("txtMakeName_Change", [this] { Grid_Display(); }); });
    connect(txtItemName, &QLineEdit::textChanged, this,
            [this] { handle("txtItemName_Change", [this] { Grid_Display(); }); });

    handle("Form_Load", [this] { Grid_Align(); });
}

void frmZERI::Grid_Align() {
    guarded("frmZERI", "Grid_Align", [&] {
        static const char* const headings[] = {"Sl", "Generic Name", "Manufacturer", "Product Name", "Qnty", "Type"};
        static const int widths[] = {0, 3500, 3500, 3500, 600, 700};
        grdZERI->setCols(6);
        for (int c = 0; c < 6; ++c) {
            grdZERI->setColWidth(c, widths[c]);
            grdZERI->setTextMatrix(0, c, QString::fromLatin1(headings[c]));
        }
    });
}

void frmZERI::Grid_Display() {
    guarded("frmZERI", "Grid_Display", [&] {
        QStringList where;
        Binds binds;
        const std::pair<const char*, QLineEdit*> boxes[] = {{"ITEMGENERIC.GenericName", txtGenericName},
                                                            {"ITEMMAKEMASTER.ItemMakeName", txtMakeName},
                                                            {"ITEM.ItemName", txtItemName}};
        for (const auto& [column, box] : boxes) {
            const QString typed = box->text().trimmed();
            if (typed.isEmpty()) continue;
            where << likeCondition(QLatin1String(column));
            binds << containsPattern(typed);
        }
        QString sql = QStringLiteral(
            "SELECT ITEMGENERIC.GenericName, ITEMMAKEMASTER.ItemMakeName, ITEM.ItemName, ITEM.SubQuantity, UOM.UOMName "
            "FROM ITEM INNER JOIN ITEMGENERIC ON ITEM.GenericCode = ITEMGENERIC.GenericCode "
            "INNER JOIN ITEMMAKEMASTER ON ITEM.ItemMakeCode = ITEMMAKEMASTER.ItemMakeCode "
            "INNER JOIN UOM ON ITEM.UomSubCode = UOM.UOMCode");
        if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
        sql += QStringLiteral(" ORDER BY UPPER(ITEMGENERIC.GenericName), UPPER(ITEM.ItemName), ITEM.ItemCode");

        Terminate_RecSet(rs_);
        rs_ = gConnection.OpenRecordset(sql, binds);
        if (rs_.RecordCount() == 0) return;
        const int count = rs_.RecordCount();
        grdZERI->setRows(count + 1);
        grdZERI->setRow(1);
        grdZERI->setCol(1);
        grdZERI->setRowSel(count);
        grdZERI->setColSel(5);
        grdZERI->setClip(rs_.GetString());
    });
}

void frmZERI::Form_Unload() { Terminate_RecSet(rs_); }

}  // namespace kavrol
