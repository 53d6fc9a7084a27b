#pragma once
// The base of every document's model: what the header of a bill, return, order, challan, transfer,
// receipt or journal holds, and the document's named controls. Each document derives its own model with
// its own lines; the screens put views on the model and follow changed().
#include <QDate>
#include <QObject>
#include <QString>

#include "engine/DocumentControls.h"

namespace kavrol {

class DocumentModel : public QObject {
    Q_OBJECT
  public:
    // A new document, or a saved one loaded for editing; there is no third mode.
    enum class Mode { New, Editing };

    DocumentModel(const QString& formName, DocumentControls::Foot foot, QObject* parent = nullptr);

    DocumentControls& controls() { return controls_; }
    const DocumentControls& controls() const { return controls_; }

    Mode mode() const { return mode_; }
    void setMode(Mode mode);
    bool isEditing() const { return mode_ == Mode::Editing; }
    // The mode as the sales forms keep it in their Tag ("0" new, "1" editing) and as the other forms keep
    // it in FormMode ("A" adding, "C" changing).
    QString Tag() const { return isEditing() ? QStringLiteral("1") : QStringLiteral("0"); }
    QString FormMode() const { return isEditing() ? QStringLiteral("C") : QStringLiteral("A"); }

    QString number() const { return number_; }
    void setNumber(const QString& number);
    QDate date() const { return date_; }
    void setDate(const QDate& date);
    // The customer or supplier.
    int partyCode() const { return partyCode_; }
    void setPartyCode(int code);
    // The bill series, 1 or 2.
    int series() const { return series_; }
    void setSeries(int series);
    // VAT (the party is in the company's state) or CST; the controls carry the same flag for the tax engine.
    bool isVAT() const { return controls_.isVAT; }
    void setVAT(bool vat);

  signals:
    // Something that a view shows has changed; the view reads the model afresh.
    void changed();

  protected:
    // Assigns and tells the views, only when the value differs.
    template <class T>
    void update(T& field, const T& value) {
        if (field == value) return;
        field = value;
        emit changed();
    }

  private:
    DocumentControls controls_;
    Mode mode_ = Mode::New;
    QString number_;
    QDate date_;
    int partyCode_ = 0;
    int series_ = 1;
};

}  // namespace kavrol
