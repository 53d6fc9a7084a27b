#pragma once
// The unit of measurement master "Unit Of Messurement": one box in which the operator picks a unit or types
// a new one (UOM). It adds units and deletes units no item uses; it never renames one. The item screens'
// unit add buttons show it through AddModal; a save closes it and hands the new unit back.
#include "platform/FormBase.h"

class QComboBox;
class QPushButton;

namespace kavrol {

class frmUOM : public KForm {
    Q_OBJECT
  public:
    explicit frmUOM(QWidget* parent = nullptr);
    // True when a unit was added: its code in gNewMasterCode, its name in gNewName.
    static bool AddModal(bool& guardFlag);

    QComboBox* cmbUOM;
    QPushButton* btnSave;
    QPushButton* btnRemove;
    QPushButton* btnNew;
    QPushButton* btnExit;

    void Form_Load();
    void btnSave_Click();
    void btnRemove_Click();
    void btnNew_Click();
    void btnExit_Click();
    void cmbUOM_Click(int index);

  protected:
    bool Form_KeyDown(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int pickedCode_ = 0;  // the code of the entry last picked
};

}  // namespace kavrol
