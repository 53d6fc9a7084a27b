#include "core/picklists/MasterIdBoxes.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include "core/GridSearch.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "core/picklists/PickList.h"
#include "platform/Controls.h"
#include "platform/FormBase.h"
#include "platform/GridView.h"

namespace kavrol {

namespace {

// Leaving a box for another control of the program counts; the window losing activation (a message box,
// the pick-list, another program) does not.
bool leftForAnotherControl(const QFocusEvent* e) {
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

QString formCaption(QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (auto* form = qobject_cast<KForm*>(widget)) return form->Caption();
    return QString();
}

constexpr int kTwipsPerPixel = 15;

}  // namespace

MasterIdBoxes MasterIdBoxes::State(QLineEdit* id, QLineEdit* name, int& code) {
    return {id,
            name,
            &code,
            "StateMASTER",
            "StateCode",
            "StateID",
            "Select StateCode,StateName,StateID from StateMASTER Order By StateName",
            "StateMaster"};
}

MasterIdBoxes MasterIdBoxes::Area(QLineEdit* id, QLineEdit* name, int& code) {
    return {id,
            name,
            &code,
            "AreaMASTER",
            "AreaCode",
            "AreaID",
            "Select AreaCode,AreaName,AreaID from AreaMASTER Order By AreaName",
            "AreaMaster"};
}

MasterIdBoxes MasterIdBoxes::SalesMan(QLineEdit* id, QLineEdit* name, int& code) {
    return {id,
            name,
            &code,
            "SALESMAN",
            "SalesManCode",
            "SalesManRefName",
            "Select SalesManCode,SalesManName,SalesManRefName from SALESMAN Order By SalesManName"};
}

MasterIdBoxes MasterIdBoxes::Customer(QLineEdit* id, QLineEdit* name, int& code) {
    MasterIdBoxes b{id, name, &code, "CUSTOMER", "CustCode", "CustRefName"};
    b.dropDownKind = "CUSTOMER";
    return b;
}

MasterIdBoxes MasterIdBoxes::Doctor(QLineEdit* id, QLineEdit* name, int& code) {
    return {id, name, &code, "DOCTORMASTER", "DoctorCode", "DoctorID"};
}

MasterIdBoxes MasterIdBoxes::SalesVatCategory(QLineEdit* id, QLineEdit* name, int& code) {
    MasterIdBoxes b{id, name, &code, "VATCATEGORY", "VATCategoryCode", "VATCategoryID"};
    b.condition = "VATType = 2";
    b.dropDownKind = "VATCATEGORY";
    return b;
}

MasterIdBoxes MasterIdBoxes::Supplier(QLineEdit* id, QLineEdit* name, int& code) {
    MasterIdBoxes b{id, name, &code, "SUPPLIER", "SuppCode", "SuppRefName"};
    b.searchSql = "Select SuppCode,SuppName,SuppRefName from SUPPLIER Order By SuppName";
    b.dropDownKind = "SUPPLIER";
    return b;
}

MasterIdBoxes MasterIdBoxes::PurchaseVatCategory(QLineEdit* id, QLineEdit* name, int& code) {
    MasterIdBoxes b{id, name, &code, "VATCATEGORY", "VATCategoryCode", "VATCategoryID"};
    b.condition = "VATType = 1";
    b.searchSql = "Select VATCategoryCode,VATCategoryName,VATCategoryID from  VATCATEGORY where VATType = 1";
    return b;
}

MasterIdBoxes& MasterIdBoxes::onBillHeader(bool paddedMessage) {
    notFound = paddedMessage ? QStringLiteral(" Id does not exist ") : QStringLiteral("Id does not exist");
    notFoundStyle = vbInformation;
    notFoundTitle.clear();
    miss = Miss::KeepRow;
    return *this;
}

bool& MasterIdBoxes::searchFlag() const { return searchActive ? *searchActive : gSearchActive; }

QString MasterIdBoxes::typedId() const { return idText ? *idText : id->text(); }

QString MasterIdBoxes::lookUpKey() const { return lookUpAsTyped ? typedId() : typedId().trimmed(); }

void MasterIdBoxes::write(QLineEdit* box, QString* model, const QString& text) const {
    if (model) *model = text;
    if (box && box->text() != text) box->setText(text);
}

bool MasterIdBoxes::lookUp(bool byCode, int number, const QString& text) const {
    const QString field = QString::fromLatin1(byCode ? codeField : idField);
    if (!condition) return GetData(QString::fromLatin1(table), field, number, text);
    // GetData's look-up, kept to the rows that meet the condition.
    const MasterListing* m = masterListing(QString::fromLatin1(table));
    if (!m) raiseDbError(QStringLiteral("%1 is no master of the pick-lists.").arg(QLatin1String(table)), -3265);
    const QString select = QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE (%5) AND ")
                               .arg(QLatin1String(m->codeColumn), QLatin1String(m->nameColumn),
                                    QLatin1String(m->refColumn), QLatin1String(m->table), QLatin1String(condition));
    if (byCode && number == 0) return false;
    Recordset rs = gConnection.OpenRecordset(select + field + QStringLiteral(" = ?"),
                                             {byCode ? QVariant(number) : QVariant(text)});
    if (rs.eof() && !byCode)
        rs = gConnection.OpenRecordset(select + QStringLiteral("UPPER(%1) = UPPER(?)").arg(field), {text});
    if (rs.eof()) return false;
    gLookupCode = rs.Fields(0).toInt();
    gLookupName = rs.Fields(1).text();
    gLookupRef = rs.Fields(2).text();
    return true;
}

void MasterIdBoxes::fill() const {
    write(id, idText, trimmed ? gLookupRef.trimmed() : gLookupRef);
    write(name, nameText, trimmed ? gLookupName.trimmed() : gLookupName);
    *code = gLookupCode;
}

bool MasterIdBoxes::showCode(int masterCode) const {
    if (masterCode > 0 && lookUp(true, masterCode, QString())) {
        fill();
        return true;
    }
    reset();
    return false;
}

bool MasterIdBoxes::showStored(int masterCode) const {
    if (!lookUp(true, masterCode, QString())) return false;
    write(id, idText, gLookupRef);
    write(name, nameText, gLookupName);
    return true;
}

bool MasterIdBoxes::findId() const {
    if (!lookUp(false, 0, lookUpKey())) return false;
    fill();
    return true;
}

void MasterIdBoxes::reset() const {
    write(id, idText, QString());
    write(name, nameText, QString());
    *code = 0;
}

void MasterIdBoxes::clear() const {
    reset();
    id->setFocus();
}

bool MasterIdBoxes::pick(QWidget* focusAfter, const QString& narrowing, const Binds& binds) const {
    bool& open = searchFlag();
    int chosen = 0;
    if (searchSql) {
        chosen = ShowSearch(QString::fromLatin1(searchSql), {}, open);
        if (chosen <= 0) return false;
    } else {
        QStringList where;
        if (condition) where << QString::fromLatin1(condition);
        if (!narrowing.isEmpty()) where << narrowing;
        if (!PickMaster(QString::fromLatin1(table), where.join(QStringLiteral(" AND ")), binds, open, nullptr, nullptr,
                        chosen))
            return false;
    }
    // The row picked stands: the list of what was typed before is no choice any more.
    closeList();
    // Still marked open while the focus moves, so that leaving the ID box looks nothing up.
    open = true;
    struct Done {
        bool& open;
        ~Done() { open = false; }
    } done{open};
    showCode(chosen);
    if (focusAfter) focusAfter->setFocus();
    return true;
}

void MasterIdBoxes::typeAhead(int areaCode) const {
    if (!dropDown || !CONTROLS.DropDownSearchYN) return;
    write(name, nameText, QString());
    const QPoint at = dropDown->parentWidget()->mapFromGlobal(id->mapToGlobal(QPoint(0, 0)));
    Grd_Search(*dropDown, QString::fromLatin1(dropDownKind), QString::fromLatin1(idField), typedId().trimmed(),
               at.y() * kTwipsPerPixel + 250, at.x() * kTwipsPerPixel, 0, areaCode);
}

void MasterIdBoxes::typeAheadByName() const {
    if (!dropDown) return;
    const QString typed = nameText ? nameText->trimmed() : name->text().trimmed();
    if (typed.isEmpty()) {
        dropDown->setVisible(false);
        return;
    }
    if (!CONTROLS.DropDownSearchYN) return;
    const QPoint at = dropDown->parentWidget()->mapFromGlobal(id->mapToGlobal(QPoint(0, 0)));
    Grd_Search(*dropDown, QString::fromLatin1(dropDownKind), QStringLiteral("NAME"), typed,
               at.y() * kTwipsPerPixel + 250, at.x() * kTwipsPerPixel, 0, 0);
}

void MasterIdBoxes::navigate(int keyCode) const {
    if (dropDown) Grd_SearchNavigate(keyCode, *dropDown);
}

bool MasterIdBoxes::listShowsRows() const { return dropDown && !dropDown->isHidden() && dropDown->grid()->Rows() > 0; }

QString MasterIdBoxes::listReference() const {
    const GridModel& grid = *dropDown->grid();
    return grid.TextMatrix(grid.Row(), 1).trimmed();
}

void MasterIdBoxes::closeList() const {
    if (!dropDown) return;
    dropDown->grid()->setRows(0);
    dropDown->setVisible(false);
}

MasterIdBoxes::Left MasterIdBoxes::lostFocusMasterID() const {
    if (searchFlag() || typedId().trimmed().isEmpty()) return Left::Nothing;
    // IDs kept in capitals are looked up as the box will show them.
    if (upperWhenLeft) write(id, idText, typedId().toUpper());
    if (!listShowsRows()) return findMasterID() ? Left::Typed : Left::Missing;
    // The highlighted row of the list wins over the typed ID, which may name another row.
    const bool typedNamesRow = lookUp(false, 0, lookUpKey());
    const GridModel& grid = *dropDown->grid();
    const int chosen = int(Val(grid.TextMatrix(grid.Row(), 0)));
    closeList();
    if (chosen > 0 && lookUp(true, chosen, QString())) fill();
    return typedNamesRow ? Left::Typed : Left::FromList;
}

bool MasterIdBoxes::findMasterID() const {
    if (findId()) return true;
    closeList();
    if (miss != Miss::KeepRow) *code = 0;
    if (miss == Miss::ForgetName) write(name, nameText, QString());
    QString message = notFound;
    if (message.isEmpty()) {
        const QString master = QString::fromLatin1(masterName);
        message = QStringLiteral(" ID Not Available in %1 ! ").arg(master) + QString::fromLatin1(lineBreak) +
                  QStringLiteral("Please Insert the ID Info in %1 ").arg(master);
    }
    MsgBox(message, notFoundStyle, notFoundTitle.isEmpty() ? formCaption(id) : notFoundTitle);
    // Back into the box once the focus change that brought us here has finished, the wrong ID selected.
    refocusField(id);
    return false;
}

bool MasterIdBoxes::confirmMasterID() const {
    const QString typed = typedId().trimmed();
    if (typed.isEmpty()) {
        // An area may be left out (the state's boxes are checked before): no area shown, none stored.
        if (emptyForgetsCode) *code = 0;
        return true;
    }
    // The held code stands when it is the row the box shows.
    if (*code > 0 && lookUp(true, *code, QString()) && gLookupRef.trimmed().compare(typed, idCase) == 0) return true;
    if (upperWhenLeft) write(id, idText, typedId().toUpper());
    return findMasterID();
}

// ---- MasterIdRow ----

MasterIdRow::MasterIdRow(KForm* form, const Setup& setup, const MasterIdBoxes& lookup, QWidget* parent)
    : QWidget(parent), form_(form), setup_(setup), boxes_(lookup) {
    id = textBox(this, setup.idBox, setup.idLength);
    name = textBox(this, setup.nameBox, setup.nameLength);
    name->setReadOnly(true);
    add = toolButton(this, setup.addButton, QStyle::SP_FileDialogNewFolder);
    search = toolButton(this, setup.searchButton, QStyle::SP_FileDialogContentsView);
    clear = toolButton(this, setup.clearButton, QStyle::SP_DialogResetButton);
    // Picture buttons: Enter walks from box to box past them, and a click leaves the focus where it is.
    for (QToolButton* b : {add, search, clear}) b->setFocusPolicy(Qt::NoFocus);
    boxes_.id = id;
    boxes_.name = name;
    boxes_.code = &code;

    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(id, 1);
    line->addWidget(name, 3);
    line->addWidget(add);
    line->addWidget(search);
    line->addWidget(clear);

    id->installEventFilter(this);
    connect(add, &QToolButton::clicked, this, [this] { emit addRequested(); });
    connect(clear, &QToolButton::clicked, this, [this] { form_->handle(setup_.clearButton, [&] { boxes_.clear(); }); });
}

QByteArray MasterIdRow::procedure(const char* event) const { return QByteArray(setup_.idBox) + '_' + event; }

bool MasterIdRow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != id) return false;
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F2) {
            form_->handle(procedure("KeyDown").constData(), [&] { pick(); });
            return true;
        }
        if (key->key() == Qt::Key_Insert) {
            emit addRequested();
            return true;
        }
        const QString typed = key->text();
        if (setup_.refuseDoubleQuote && typed == QLatin1String("\"")) return true;
        if (setup_.upperAsTyped && typed.size() == 1 && typed.at(0).isPrint() && typed != typed.toUpper()) {
            id->insert(typed.toUpper());
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::FocusOut && leftForAnotherControl(static_cast<QFocusEvent*>(event)))
        form_->handle(procedure("LostFocus").constData(), [&] { boxes_.lostFocusMasterID(); });
    return false;
}

}  // namespace kavrol
