#pragma once
// The master pick-list "Search": lists the rows of gSearchSQL (code, name, reference) as
// "reference padded to 15 - name", filters them by reference or by name as the operator types, and
// hands the chosen row's code back in gLookupCode (0 when nothing was chosen).
#include <QVector>

#include "core/Database.h"
#include "platform/FormBase.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace kavrol {

// The text of a pick-list row: the trimmed reference padded with blanks to 15 characters, "- ", the name.
QString pickListRowText(const QString& reference, const QString& name);

// The controls the search dialogs share: the reference and name boxes side by side above the list
// (in a fixed-pitch font), Ok and Cancel below it.
struct SearchDialogControls {
    QLineEdit* txtRef;
    QLineEdit* txtName;
    QListWidget* lstSearch;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
};
SearchDialogControls buildSearchDialog(KForm* form);

class frmSearch : public KForm {
    Q_OBJECT
  public:
    explicit frmSearch(QWidget* parent = nullptr);

    QLineEdit* txtRef;
    QLineEdit* txtName;
    QListWidget* lstSearch;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

    void Form_Load();
    int rowCount() const;                                    // rows of the query (the hidden full list)
    const Binds& queryBinds() const { return queryBinds_; }  // the values the query ran with

  protected:
    bool Form_KeyDown(QKeyEvent* event) override;

  private:
    struct Row {
        QString text;
        QString refPart;   // the first 15 characters of the row, as the reference filter sees them
        QString namePart;  // the blank after the dash and the name, as the name filter sees them
        int code;
    };
    void rebuild(bool byReference, const QString& typed);
    void lstSearch_Click();
    void lstSearch_GotFocus();
    void lstSearch_KeyDown_Enter();
    QVector<Row> lstSearch2_;
    Binds queryBinds_;
};

}  // namespace kavrol
