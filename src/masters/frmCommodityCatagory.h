#pragma once
// The commodity (tax) category master "Commodity Catagory ": the tax categories with their percentages
// (ITEMCOMMODITY). The main window shows it without waiting, for administrators; the item screens' add
// button shows it modally through AddModal and takes nothing back.
#include "masters/MasterForm.h"

namespace kavrol {

class frmCommodityCatagory : public MasterScreen<frmCommodityCatagory> {
  public:
    explicit frmCommodityCatagory(QWidget* parent = nullptr);

    QLineEdit* txtPercentage;
};

}  // namespace kavrol
