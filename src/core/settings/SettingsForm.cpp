#include "core/settings/SettingsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "core/modGenRoutines.h"
#include "core/users/UserRights.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"

namespace kavrol {

SettingsForm::SettingsForm(const QString& formName, const QString& caption, const QString& rightsFormName,
                           QWidget* parent)
    : KForm(formName, parent), rightsFormName_(rightsFormName) {
    setCaption(caption);
}

QStringList SettingsForm::boundColumns() const {
    QStringList columns;
    for (const Binding& b : bindings_) columns << b.column;
    return columns;
}

void SettingsForm::bindCheck(QCheckBox* box, const QString& column) {
    bindings_.push_back({column, [box](const Field& f) { box->setChecked(f.toInt() == 1); },
                         [box] { box->setChecked(false); }, [box] { return QVariant(box->isChecked() ? 1 : 0); }});
}

void SettingsForm::bindText(QLineEdit* box, const QString& column, const QString& textWhenNull) {
    bindings_.push_back({column, [box](const Field& f) { box->setText(f.text()); },
                         [box, textWhenNull] { box->setText(textWhenNull); },
                         [box] { return QVariant(box->text().trimmed()); }});
}

void SettingsForm::bindText(QTextEdit* box, const QString& column, bool trimmed) {
    bindings_.push_back({column, [box](const Field& f) { box->setPlainText(f.text()); }, [box] { box->clear(); },
                         [box, trimmed] {
                             const QString text = box->toPlainText();
                             return QVariant(trimmed ? text.trimmed() : text);
                         }});
}

void SettingsForm::bindNumber(QLineEdit* box, const QString& column, bool wholeNumber) {
    bindings_.push_back({column, [box](const Field& f) { box->setText(f.isNull() ? QString() : f.text()); },
                         [box] { box->setText(QStringLiteral("0")); },
                         [box, wholeNumber] {
                             const double v = Val(box->text());
                             return wholeNumber ? QVariant(int(Round(v))) : QVariant(v);
                         }});
}

void SettingsForm::bindComboText(QComboBox* box, const QString& column) {
    bindings_.push_back({column, [box](const Field& f) { box->setCurrentText(f.text()); },
                         [box] { box->setCurrentText(QString()); },
                         [box] { return QVariant(box->currentText().trimmed()); }});
}

void SettingsForm::bindOptions(const QString& column, const std::vector<std::pair<QRadioButton*, int>>& options,
                               bool selectFirstByDefault) {
    auto clear = [options, selectFirstByDefault] {
        for (const auto& [button, value] : options) {
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        }
        if (selectFirstByDefault && !options.empty()) options.front().first->setChecked(true);
    };
    bindings_.push_back({column,
                         [options, clear](const Field& f) {
                             const int v = f.toInt();
                             bool found = false;
                             for (const auto& [button, value] : options)
                                 if (value == v) {
                                     button->setChecked(true);
                                     found = true;
                                 }
                             if (!found) clear();
                         },
                         clear,
                         [options] {
                             for (const auto& [button, value] : options)
                                 if (button->isChecked()) return QVariant(value);
                             return QVariant(0);
                         }});
}

void SettingsForm::bindOptionsOr(const QString& column, const std::vector<std::pair<QRadioButton*, int>>& options,
                                 QRadioButton* otherwise) {
    auto clear = [otherwise] { otherwise->setChecked(true); };
    bindings_.push_back({column,
                         [options, clear](const Field& f) {
                             const int v = f.toInt();
                             for (const auto& [button, value] : options)
                                 if (value == v) {
                                     button->setChecked(true);
                                     return;
                                 }
                             clear();
                         },
                         clear,
                         [options] {
                             for (const auto& [button, value] : options)
                                 if (button->isChecked()) return QVariant(value);
                             return QVariant(0);
                         }});
}

void SettingsForm::bindCustom(const QString& column, std::function<void(const Field&)> load,
                              std::function<QVariant()> save) {
    bindings_.push_back({column, load, [load, column] { load(Field(column, QVariant())); }, save});
}

void SettingsForm::bindLoadOnly(const QString& column, std::function<void(const Field&)> load) {
    bindings_.push_back({column, load, [load, column] { load(Field(column, QVariant())); }, nullptr});
}

void SettingsForm::bindMultiLine(QTextEdit* box, const QString& column) {
    bindCustom(
        column, [box](const Field& f) { box->setPlainText(f.text()); },
        [box] { return QVariant(trimBlanks(box->toPlainText())); });
}

QString SettingsForm::trimBlanks(const QString& text) {
    qsizetype first = 0, last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' ')) ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' ')) --last;
    return text.mid(first, last - first);
}

void SettingsForm::loadSettings() {
    handle("Form_Load", [&] {
        const QStringList columns = boundColumns();
        if (columns.isEmpty()) return;
        const Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT %1 FROM CONTROLS").arg(columns.join(QStringLiteral(", "))));
        for (size_t i = 0; i < bindings_.size() && !rs.eof(); ++i) {
            const Binding& b = bindings_[i];
            try {
                const Field f = rs.Fields(int(i));
                if (f.isNull())
                    b.clear();
                else
                    b.load(f);
            } catch (const RuntimeError&) {
                // An unreadable value loads as the default; the rest of the row still loads.
                b.clear();
            }
        }
        afterLoad();
    });
}

bool SettingsForm::updateSettings() {
    bool written = false;
    handle("btnUpdate_Click", [&] {
        if (!rightsFormName_.isEmpty() && !Check_UserRights(rightsFormName_, kRightUpdate)) {
            MsgBox(QStringLiteral("Access Denied"), vbCritical, Caption());
            return;
        }
        if (!validate()) return;
        QStringList assignments;
        Binds values;
        for (const Binding& b : bindings_) {
            if (!b.save) continue;  // a column the screen only reads
            assignments << b.column + QStringLiteral(" = ?");
            values << b.save();
        }
        const int rows = gConnection.Execute(
            QStringLiteral("UPDATE CONTROLS SET %1").arg(assignments.join(QStringLiteral(", "))), values);
        if (rows < 1) {
            MsgBox(QStringLiteral("The settings could not be saved: the data file has no settings row."), vbCritical,
                   Caption());
            return;
        }
        written = true;
        afterWrite();
        MsgBox(QStringLiteral("Sucessfully Updated"), vbInformation, Caption());
        Initial_Settings();
    });
    return written;
}

void SettingsForm::btnCancel_Click() {
    handle("btnCancel_Click", [this] { Terminate(true, this); });
}

void SettingsForm::addUpdateButtons(QBoxLayout* row, QPushButton** update, QPushButton** cancel) {
    auto* btnUpdate = commandButton(this, "btnUpdate", "&Update");
    auto* btnCancel = commandButton(this, "btnCancel", "&Close");
    row->addWidget(btnUpdate);
    row->addWidget(btnCancel);
    connect(btnUpdate, &QPushButton::clicked, this, [this] { btnUpdate_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    if (update) *update = btnUpdate;
    if (cancel) *cancel = btnCancel;
}

bool SettingsForm::Form_KeyDown(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier && f10Updates_) {
        updateSettings();
        return true;
    }
    return false;
}

}  // namespace kavrol
