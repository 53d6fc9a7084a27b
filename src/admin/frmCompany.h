#pragma once
// The company details: the one COMPANY row (name, message, address, state and area, phones, tax and
// registration numbers, the authorised signatory). Shown modally from the main menu and by the login
// while the company is not set up; its save marks the company as set up.
#include "core/picklists/MasterIdBoxes.h"
#include "platform/FormBase.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTimer;

namespace kavrol {

class frmCompany : public KForm {
    Q_OBJECT
  public:
    explicit frmCompany(QWidget* parent = nullptr);

    void Form_Load();
    void btnSave_Click();
    void btnExit_Click();

    // The boxes, by their names.
    QLineEdit *txtCoName, *txtCoMessage01, *txtCoShortName, *txtAuthorisedDesignation, *txtAuthorisedPersonName;
    QLineEdit *txtCoAdd1, *txtCoAdd2, *txtCoAdd3, *txtCoAdd4, *txtCoAdd5;
    QLineEdit *txtAreaID, *txtAreaName, *txtStateID, *txtStateName;
    QLineEdit *txtCoPhone1, *txtCoPhone2, *txtFaxNumber, *txtTelegram, *txtEmailID, *txtWebPage;
    QLineEdit *txtCoPAN, *txtCoLicense, *txtCoGST, *txtCoCST, *txtCoCEN, *txtCoRange;
    // Kept out of sight; their columns pass through every save unchanged.
    QLineEdit *txtTelexNo1, *txtTelexNo2, *txtCoGreeting, *txtAboutProducts, *txtCoCollectorate;
    QToolButton *btnSearchArea, *btnAreaID, *btnSearchState, *btnStateID;
    QPushButton *btnSave, *btnExit;

    int areaCode() const { return areaCode_; }

  protected:
    bool Form_KeyDown(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Master { State, Area };
    MasterIdBoxes boxes(Master which);

    void buildScreen();
    void searchMaster(Master which);  // F2 on an ID box, or its search button

    int areaCode_ = 0;
    QTimer* clock_ = nullptr;
    QLabel* clockPanel_ = nullptr;
};

// Shows the company details modally; returns when the form is closed.
void showCompanyDetails();

// True when the COMPANY row exists and its DataUpdated is 1: the company details have been saved once.
bool companyIsSetUp();

}  // namespace kavrol
