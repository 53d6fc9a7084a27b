#pragma once
// The commodity (tax) category master "Commodity Catagory ": the tax categories with their percentages
// (ITEMCOMMODITY). The main window shows it without waiting, for administrators; the item screens' add
// button shows it modally through AddModal and take nothing back.
#include "masters/MasterForm.h"

namespace kavrol {

class frmCommodityCatagory : public MasterForm {
    Q_OBJECT
  public:
    explicit frmCommodityCatagory(QWidget* parent = nullptr);
    static void AddModal(bool& guardFlag);

    QLineEdit* txtPercentage;

  protected:
    void clearOwnFields() override;
    void clearButtonOwn() override;
    void loadOwnFromList(int item) override;
    void loadOwnFound(int code, int item) override;
    void ownColumns(QStringList& columns, Binds& values) const override;
    QStringList ownListCells() const override;
    QStringList ownListCellsOf(const Recordset& rs) const override;
};

}  // namespace kavrol
