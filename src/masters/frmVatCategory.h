#pragma once
// The VAT category master "VAT Category" (VATCATEGORY): ID, name, prefix and the side the category serves.
// The main window shows it without waiting, for administrators; the document screens' add-VAT buttons show
// it modally through AddModal and read nothing back.
#include "masters/MasterForm.h"

class QRadioButton;

namespace kavrol {

class frmVatCategory : public MasterForm {
    Q_OBJECT
  public:
    explicit frmVatCategory(QWidget* parent = nullptr);
    static void AddModal(bool& guardFlag);

    QLineEdit* txtPrefix;
    QRadioButton* optPurchase;
    QRadioButton* optSales;

  protected:
    void clearOwnFields() override;
    void loadOwnFromList(int item) override;
    void loadOwnFound(int code, int item) override;
    void ownColumns(QStringList& columns, Binds& values) const override;
    QStringList ownListCells() const override;
    QStringList ownListCellsOf(const Recordset& rs) const override;
    bool ownCheck(const MasterStep& step) override;

  private:
    void chooseType(const QString& typeText);
};

}  // namespace kavrol
