#pragma once
// The state master "State Master": the states (STATEMASTER) with the font of each state's regional
// language. The main window shows it without waiting; the customer and supplier masters show it modally
// through AddModal (Insert on their state ID box or their add-state button) and read nothing back. The
// state on screen is kept in gStateCode, which the customer master shares.
#include "masters/MasterForm.h"

namespace kavrol {

class frmStateMaster : public MasterForm {
    Q_OBJECT
  public:
    explicit frmStateMaster(QWidget* parent = nullptr);
    static void AddModal(bool& guardFlag);

    QLineEdit* txtRegionalFontName;

  protected:
    void clearOwnFields() override;
    void loadOwnFromList(int item) override;
    void loadOwnFound(int code, int item) override;
    void ownColumns(QStringList& columns, Binds& values) const override;
    QStringList ownListCells() const override;
    QStringList ownListCellsOf(const Recordset& rs) const override;
};

}  // namespace kavrol
