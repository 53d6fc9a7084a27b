#pragma once
// The form base of every document screen (bills, returns, orders, challans, transfers, receipts and
// journals). It shows a DocumentModel in bands from top to bottom: the header (number, date, party), the
// line entry (the screen's own strip), the line view over the model's line table, the status bar, the
// foot drawn from the model's DocumentControls, and the buttons. It owns views only: the model owns every
// grid and list, and the engine writes the model alone. After every handler run through handle(), and
// whenever the line code asks through showModel(), every bound widget shows its box again.
#include <QPointer>
#include <QSet>

#include "documents/DocumentBinder.h"
#include "engine/DocumentModel.h"
#include "platform/FormBase.h"

class QBoxLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace kavrol {

// A key as the screens' KeyDown handlers take it: the key code (Enter 13, Insert 45, F2 113, Left 37,
// Up 38, Right 39, Down 40, letters and digits as their capitals' codes; 0 for a key without one) and
// the shift bits (Shift 1, Ctrl 2, Alt 4).
int vbKeyCode(const QKeyEvent* key);
int vbShift(const QKeyEvent* key);

class DocumentForm : public KForm {
    Q_OBJECT
  public:
    // The model is the screen's: it must outlive the form's widgets (a screen that holds its model as a
    // member calls releaseModel() first thing in its destructor).
    DocumentForm(const QString& formName, DocumentModel& model, QWidget* parent = nullptr);
    ~DocumentForm() override;

    DocumentModel& model() { return model_; }
    DocumentBinder& binder() { return binder_; }

    // Shows every box of the model in its widget.
    virtual void showModel();

    // The bands, top to bottom. The screen fills the header and the line entry and puts its line view in.
    QWidget* headerBand() const { return headerBand_; }
    QWidget* lineEntryBand() const { return lineEntryBand_; }
    void setLineView(QWidget* view);
    QWidget* lineView() const { return lineView_; }
    QStatusBar* statusBar() const { return sbrTotal_; }
    // Absent (null) for a document without foot boxes.
    QWidget* footBand() const { return footBand_; }
    QWidget* buttonBand() const { return buttonBand_; }
    // "&Save" for a new document, "&Update" for a saved one being changed.
    QPushButton* saveButton() const { return btnSave_; }

    // Places a pop-up list just under its box, or beside another pop-up (its top level with that one's,
    // a small gap to its right), kept within the form.
    void placeBelow(QWidget* popup, QWidget* box);
    void placeBeside(QWidget* popup, QWidget* other);

    // Enter in this field moves on without selecting the text of the field it reaches.
    void setEnterSelectsNext(QWidget* field, bool select);
    // The form's Enter: moves the focus on from the field that has it now (a handler of the key may have
    // moved it), as Tab does, and selects the text of the field reached unless `from` says otherwise.
    void moveOnAfterEnter(QWidget* from);

  protected:
    // Enter in a field that selects no text after it moves on here; every other key goes on.
    bool Form_KeyDown(QKeyEvent* key) override;
    void handled(const char* procedure) override;
    // The tab order of the form: the given fields (the header's, then the line entry's), then the foot's
    // and the buttons' in the order they were made.
    void chainTabs(QList<QWidget*> fields);
    // Stops the binder before a screen's own model goes.
    void releaseModel();

  private:
    void buildFoot();
    QLineEdit* footBox(const QString& name);
    QLabel* footLabel(const QString& name);

    DocumentModel& model_;
    DocumentBinder binder_;
    QWidget* headerBand_;
    QWidget* lineEntryBand_;
    QBoxLayout* lineViewHolder_;
    QPointer<QWidget> lineView_;
    QStatusBar* sbrTotal_;
    QWidget* footBand_ = nullptr;
    QWidget* buttonBand_;
    QPushButton* btnSave_;
    QSet<QWidget*> noSelectAfterEnter_;
    bool released_ = false;
};

}  // namespace kavrol
