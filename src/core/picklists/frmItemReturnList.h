#pragma once
// The list of a bill's lines to return ("Sales Items List"): a line whose balance quantity is not
// above zero cannot be ticked. Ok sets gDialogOk and hides the list so that the caller reads the ticks.
#include "platform/FormBase.h"

class QPushButton;
class QTableView;

namespace kavrol {

class ListModel;

class frmItemReturnList : public KForm {
    Q_OBJECT
  public:
    explicit frmItemReturnList(QWidget* parent = nullptr);
    ListModel* lvwItems;
    QTableView* lvwItemsView;
    QPushButton* btnOk;

    // Lays out the columns as the returns use them; the batch and expiry columns follow the settings.
    void setupColumns(bool purchaseSide, const QString& batchCaption, bool batchShown, bool expiryShown);

  private:
    void lvwItems_ItemCheck(int item);
    bool checking_ = false;
};

}  // namespace kavrol
