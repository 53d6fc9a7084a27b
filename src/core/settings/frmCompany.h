#pragma once
// The company details: the one COMPANY row (name, message, address, state and area, phones, tax and
// registration numbers, the authorised signatory). Shown modally from the main menu and by the login
// while the company is not set up; its save marks the company as set up.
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
    struct MasterBoxes {
        QLineEdit* id;
        QLineEdit* name;
        const char* table;  // as the look-ups name it
        const char* codeField;
        const char* idField;
        const char* searchSql;
        const char* notFound;  // the message when a typed ID is not found
    };
    MasterBoxes boxes(Master which) const;
    int& code(Master which);

    void buildScreen();
    void Search_Master(Master which);       // F2 on an ID box, or its search button
    void Clear_Master(Master which);        // its clear button
    void LostFocus_MasterID(Master which);  // an ID box left with a typed ID
    // Looks the typed ID up and fills the boxes and the code; says so and goes back to the box when
    // there is no such ID.
    bool Find_MasterID(Master which);
    // Makes the held code agree with the ID box before a save; false (after saying why) when the
    // ID names no row.
    bool Confirm_Master(Master which);

    int areaCode_ = 0;
    QTimer* clock_ = nullptr;
    QLabel* clockPanel_ = nullptr;
};

// Shows the company details modally; returns when the form is closed.
void Show_CompanyDetails();

// True when the COMPANY row exists and its DataUpdated is 1: the company details have been saved once.
bool Company_IsSetUp();

}  // namespace kavrol
