#pragma once
// A small screen in the manner of the item master: a group box and a location box, each of which adds a record
// through its master with Insert or an add button and takes the record back.
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Public_Dec.h"
#include "masters/frmLocation.h"
#include "masters/frmProductGroup.h"
#include "platform/FormBase.h"

namespace kavrol::test {

class ItemScreenStub : public KForm {
  public:
    ItemScreenStub() : KForm("frmItemScreenStub") {
        txtGroupID = new QLineEdit(this);
        txtGroupName = new QLineEdit(this);
        txtLocationID = new QLineEdit(this);
        cmdAddLocation = new QPushButton("+", this);
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{txtGroupID, txtGroupName, txtLocationID, cmdAddLocation})
            layout->addWidget(w);
        connect(cmdAddLocation, &QPushButton::clicked, this, [this] {
            if (frmLocation::AddModal(gSearchActive2)) {
                locationCode = gNewMasterCode;
                txtLocationID->setText(gNewName);
            }
            txtLocationID->setFocus();
        });
    }

    QLineEdit* txtGroupID;
    QLineEdit* txtGroupName;
    QLineEdit* txtLocationID;
    QPushButton* cmdAddLocation;
    int groupCode = 0;
    int locationCode = 0;

  protected:
    bool Form_KeyDown(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Insert || focusWidget() != txtGroupID) return false;
        if (frmProductGroup::AddModal(gSearchActive2)) {
            groupCode = gNewMasterCode;
            txtGroupName->setText(gNewName);
        }
        txtGroupID->setFocus();
        return true;
    }
};

}  // namespace kavrol::test
