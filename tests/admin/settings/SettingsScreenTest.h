#pragma once
// What the settings screen tests share: the five screens over the CONTROLS row with the columns their
// Update writes, the whole row as a map, opening a screen and finding its controls by name, and a check
// that Update writes exactly the screen's columns.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <functional>
#include <vector>

#include "core/settings/SettingsForm.h"
#include "support/Fixture.h"
#include "support/Rows.h"

namespace kavrol::test {

struct SettingsScreen {
    const char* formName;
    const char* caption;
    bool checksRights;  // whether Update asks for the user's update right first
    std::function<SettingsForm*()> make;
    QStringList columns;  // what Update writes
    // A check box of the screen and its column: a change of one column.
    const char* checkBox;
    const char* checkColumn;
};

// The five settings screens over the CONTROLS row.
const std::vector<SettingsScreen>& settingsScreens();
const SettingsScreen& settingsScreen(const QString& formName);

inline QSet<QString> columnSet(const QStringList& columns) { return QSet<QString>(columns.begin(), columns.end()); }

class SettingsScreenTest : public KavrolTest {
  protected:
    static Row controlsRow() { return tableRow(QStringLiteral("CONTROLS")); }

    void store(const QString& column, const QVariant& value) {
        exec(QStringLiteral("UPDATE CONTROLS SET %1 = ?").arg(column), {value});
    }

    // Shows the form as the user sees it, active and ready for keys.
    template <class Form>
    Form* open() {
        return show(new Form);
    }
    template <class Form>
    static Form* show(Form* form) {
        form->Show();
        QApplication::setActiveWindow(form);
        return form;
    }

    template <class W>
    static W* control(QWidget* form, const char* name) {
        W* w = form->findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << "no control " << name;
        return w;
    }

    // With the form loaded, every column of the row is changed behind its back to a value that the form
    // would never write; Update must put the form's values back into its own columns and leave every
    // other column as it found it.
    void expectUpdateWritesExactly(const std::function<void()>& update, const QStringList& formColumns) {
        // A sentinel that fits every column: one character in a text column, 77 in a number column.
        QMap<QString, QString> sentinel;
        for (const SchemaColumn& column : schemaColumns(QStringLiteral("CONTROLS"))) {
            sentinel[column.name] = column.isText() ? QStringLiteral("7") : QStringLiteral("77");
            store(column.name, column.isText() ? QVariant(QStringLiteral("7")) : QVariant(77));
        }
        update();
        const Row after = controlsRow();
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            const bool written = it.value().toString() != sentinel.value(it.key());
            EXPECT_EQ(written, formColumns.contains(it.key()))
                << it.key().toStdString() << (written ? " was written" : " was not written");
        }
        EXPECT_EQ(formColumns.size(), columnSet(formColumns).size());
    }
};

}  // namespace kavrol::test
