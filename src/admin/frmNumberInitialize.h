#pragma once
// Number Initialization: the prefixes and last numbers of the common document series.
#include <QVector>

#include "platform/FormBase.h"

class QLineEdit;
class QGroupBox;
class QPushButton;

namespace kavrol {

class frmNumberInitialize : public KForm {
    Q_OBJECT
  public:
    explicit frmNumberInitialize(QWidget* parent = nullptr);

    void Form_Load();
    void btnUpdate_Click();
    bool Check_Prefix();

    QGroupBox* fraDummy = nullptr;
    QPushButton* btnUpdate = nullptr;
    QPushButton* btnClose = nullptr;
    QLineEdit* box(const QString& name) const;

  protected:
    bool Form_KeyDown(QKeyEvent* event) override;

  private:
    enum class Kind { Number, Prefix, Digits };
    struct Box {
        QLineEdit* edit;
        QString column;  // empty: never loaded or saved
        Kind kind;
        bool everShown;
    };
    QLineEdit* addBox(const QString& name, const QString& column, Kind kind, bool everShown = true);
    void zeroWhenNotANumber(QLineEdit* edit, const char* procedure);
    QVector<Box> boxes_;  // in the screen's control order
};

}  // namespace kavrol
