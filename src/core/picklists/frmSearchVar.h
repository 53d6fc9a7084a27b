#pragma once
// The document-number pick-lists: "Find" (frmSearchVar) hands back one number in gLookupNo;
// "Search Dc" (frmSearchDc) also lets the operator tick several challans and stays loaded, hidden,
// after Ok so that the caller can read the ticks. A number comes back exactly as stored.
#include <QStringList>
#include <QVector>

#include "platform/FormBase.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace kavrol {

class DocumentSearchForm : public KForm {
    Q_OBJECT
  public:
    QLineEdit* txtRef;
    QLineEdit* txtName;
    QListWidget* lstSearch;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

    void Form_Load();
    // The numbers of the ticked rows, in list order (the challan list).
    QStringList tickedNumbers() const;

  protected:
    DocumentSearchForm(const QString& formName, const QString& caption, bool checkList, QWidget* parent);
    bool Form_KeyDown(QKeyEvent* event) override;

  private:
    struct Row {
        QString number;
        QString text;
        QString namePart;
    };
    void findNumber(const QString& typed);
    void filterByName(const QString& typed);
    void addRow(const Row& row);
    void pick();
    void down();
    bool checkList_;
    QVector<Row> lstSearch2_;
};

class frmSearchVar : public DocumentSearchForm {
    Q_OBJECT
  public:
    explicit frmSearchVar(QWidget* parent = nullptr);
};

class frmSearchDc : public DocumentSearchForm {
    Q_OBJECT
  public:
    explicit frmSearchDc(QWidget* parent = nullptr);
};

}  // namespace kavrol
