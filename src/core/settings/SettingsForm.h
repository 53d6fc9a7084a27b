#pragma once
// What the settings screens share: each control is bound to a column of the one CONTROLS row; the
// screen reads its columns with one SELECT when it loads and writes them back with one UPDATE after
// the user's update right is checked, then says "Sucessfully Updated" and reloads the settings record.
#include <QVariant>
#include <functional>
#include <vector>

#include "core/Database.h"
#include "platform/FormBase.h"

class QBoxLayout;
class QCheckBox;
class QLineEdit;
class QComboBox;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace kavrol {

class SettingsForm : public KForm {
    Q_OBJECT
  public:
    // rightsFormName: the name the rights check asks under; empty when the screen writes without a check.
    SettingsForm(const QString& formName, const QString& caption, const QString& rightsFormName,
                 QWidget* parent = nullptr);

    // Reads the bound columns (one SELECT) into the controls. A Null or unreadable value loads as the
    // control's default (unticked, empty, 0) and the other controls still load. Without a settings row
    // the controls keep the state the screen built them in.
    void loadSettings();
    // Checks the update right, writes every bound column in one UPDATE, reports and reloads the settings
    // record. Returns whether the row was written.
    bool updateSettings();

    // The Update and Close buttons.
    void btnUpdate_Click() { updateSettings(); }
    void btnCancel_Click();

  protected:
    // Adds the Update and Close buttons (btnUpdate, btnCancel) to the row, wired to btnUpdate_Click and
    // btnCancel_Click; hands them back through the pointers given.
    void addUpdateButtons(QBoxLayout* row, QPushButton** update = nullptr, QPushButton** cancel = nullptr);

    // Bindings of controls to columns. Check boxes store 1 or 0; text boxes their text trimmed of
    // blanks; number boxes the number at the start of their text (whole numbers when told so).
    void bindCheck(QCheckBox* box, const QString& column);
    // textWhenNull: what the box shows for a Null (and when the value cannot be read).
    void bindText(QLineEdit* box, const QString& column, const QString& textWhenNull = QString());
    // trimmed false: the text is stored exactly as typed, blanks and line breaks included.
    void bindText(QTextEdit* box, const QString& column, bool trimmed = true);
    void bindNumber(QLineEdit* box, const QString& column, bool wholeNumber = false);
    void bindComboText(QComboBox* box, const QString& column);
    // Option buttons of one column: the button whose value the column holds is selected; none when no
    // value matches (or the first, when selectFirstByDefault).
    void bindOptions(const QString& column, const std::vector<std::pair<QRadioButton*, int>>& options,
                     bool selectFirstByDefault = false);
    // The same, selecting `otherwise` for any value no button holds (and for a Null).
    void bindOptionsOr(const QString& column, const std::vector<std::pair<QRadioButton*, int>>& options,
                       QRadioButton* otherwise);
    // Anything else: load from the column's field (never called with a Null when nullLoadsDefault is
    // false... the loader is handed the field as read) and save as a value.
    void bindCustom(const QString& column, std::function<void(const Field&)> load, std::function<QVariant()> save);
    // A column the screen only reads: the SELECT takes it, the UPDATE leaves it alone. The loader is handed
    // Null fields too.
    void bindLoadOnly(const QString& column, std::function<void(const Field&)> load);
    // A multi-line box whose text keeps its tabs and line breaks, even at the ends; only blanks are trimmed.
    void bindMultiLine(QTextEdit* box, const QString& column);
    // Stored texts lose their leading and trailing blanks only; tabs and line breaks stay.
    static QString trimBlanks(const QString& text);

    // Runs after the controls were loaded (enabling rules that follow the loaded values).
    virtual void afterLoad() {}
    // Checks the values before they are written; return false (after your own message) to write nothing.
    virtual bool validate() { return true; }
    // Runs once the row was written, before the success message and the reload of the settings record
    // (members a screen sets from its own controls).
    virtual void afterWrite() {}

    // F10 updates on the screens that say so; F4 and Esc as every form.
    void setF10Updates(bool on) { f10Updates_ = on; }
    bool Form_KeyDown(QKeyEvent* event) override;

    QStringList boundColumns() const;

  private:
    struct Binding {
        QString column;
        std::function<void(const Field&)> load;
        std::function<void()> clear;
        std::function<QVariant()> save;
    };
    std::vector<Binding> bindings_;
    QString rightsFormName_;
    bool f10Updates_ = true;
};

}  // namespace kavrol
