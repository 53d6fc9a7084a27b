#pragma once
// Drives the master screens as an operator does: typing into the boxes, Tab, F2, F10, clicks on list rows
// and headers, and the pick-list.
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "core/picklists/frmSearch.h"
#include "masters/MasterForm.h"
#include "platform/ListModel.h"
#include "support/Fixture.h"

namespace kavrol::test {

class MasterFixture : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        gUserType = 1;  // the built-in administrator, logged in
    }

  public:
    template <class Form>
    Form* open() {
        auto* f = new Form;
        show(f);
        return f;
    }
    static void show(QWidget* f) {
        f->show();
        QApplication::setActiveWindow(f);
        QApplication::processEvents();
    }

    static void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    static void key(QWidget* w, Qt::Key k) { QTest::keyClick(w, k); }
    // Leaves the box as the operator does, with Tab.
    static void leave(QLineEdit* box) { QTest::keyClick(box, Qt::Key_Tab); }
    static void save(MasterForm* f) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f, Qt::Key_F10);
    }

    static void clickRow(MasterForm* f, int item) {
        const QRect r = f->lvwView->visualRect(f->lvwList->index(item - 1, 2));
        QTest::mouseClick(f->lvwView->viewport(), Qt::LeftButton, {}, r.center());
    }
    static void clickHeader(MasterForm* f, int column) {
        QHeaderView* h = f->lvwView->horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(column) + h->sectionSize(column) / 2, h->height() / 2));
    }
    static QStringList column(MasterForm* f, int col) {
        QStringList cells;
        for (int i = 1; i <= f->lvwList->Count(); ++i) cells << f->lvwList->cell(i, col);
        return cells;
    }

    // The next pick-list chooses the row of this reference; an empty reference cancels it.
  protected:
    // Types an ID and a name and saves with F10 from the name box, expecting the message the save gives.
    void enter(MasterForm* f, const QString& id, const QString& name, const QString& message) {
        type(f->txtId, id);
        type(f->txtName, name);
        messages.expect(message);
        save(f);
    }

    // Takes over the next master shown modally, as the operator working on it.
    void onMaster(const std::function<void(MasterForm*)>& work) {
        onModal([work](QWidget* w) {
            auto* f = static_cast<MasterForm*>(w);
            show(f);
            work(f);
        });
    }

    // The master gets the focus back when the pick-list closes, as the window under a closed dialog does.
    void pickNext(const QString& reference, QWidget* master = nullptr) {
        onModal([reference, master = QPointer<QWidget>(master)](QWidget* w) {
            auto* s = static_cast<frmSearch*>(w);
            QApplication::setActiveWindow(s);
            if (reference.isEmpty()) {
                s->cmdCancel->click();
            } else {
                for (int i = 0; i < s->lstSearch->count(); ++i)
                    if (s->lstSearch->item(i)->text().startsWith(reference.leftJustified(15) + "- "))
                        s->lstSearch->setCurrentRow(i);
                s->cmdOk->click();
            }
            if (master) QApplication::setActiveWindow(master);
        });
    }

    const ShownMessage& last() { return messages.shown().back(); }

    // Makes the data file refuse every delete of the table's rows.
    void refuseDeletes(const QString& table) { refuseRows(table, "DELETE", "keep_rows", "kept"); }
    // Makes the data file refuse every insert into the table.
    void refuseInserts(const QString& table) { refuseRows(table, "INSERT", "keep_out", "refused"); }

  private:
    void refuseRows(const QString& table, const QString& event, const QString& trigger, const QString& reason) {
        if (gConnection.isSQLite()) {
            exec(QString("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, '%4'); END")
                     .arg(trigger, event, table, reason));
            return;
        }
        exec(QString("CREATE FUNCTION %1() RETURNS trigger AS 'BEGIN RAISE EXCEPTION ''%2''; END' LANGUAGE plpgsql")
                 .arg(trigger, reason));
        exec(
            QString("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW EXECUTE FUNCTION %1()").arg(trigger, event, table));
    }
};

}  // namespace kavrol::test
