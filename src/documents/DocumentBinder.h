#pragma once
// Keeps the widgets of a document screen in step with the boxes of its model. What the operator types
// lands in its box at once; show() writes every box into its widget (text or caption, visible, enabled,
// locked, back colour, tab stop) without raising any of the widgets' own signals. The engine writes only
// the model; the screen calls show() after each of its handlers.
#include <QDate>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

#include "engine/DocumentControls.h"
#include "engine/SalesDocument.h"

class QAbstractButton;
class QDateEdit;
class QLabel;
class QLineEdit;
class QWidget;

namespace kavrol {

// A back colour as the model keeps it (0xBBGGRR; kDefaultBoxColor for the widget's own).
QColor boxColor(qint64 bgr);

class DocumentBinder : public QObject {
    Q_OBJECT
  public:
    explicit DocumentBinder(QObject* parent = nullptr);

    // A text box: its text is the box's Text, Locked makes it read-only.
    void bind(QLineEdit* box, TextBox& model);
    // A label shows the box's Caption.
    void bind(QLabel* label, TextBox& model);
    // A button shows the box's Caption; a check box is ticked while its Text is "1".
    void bind(QAbstractButton* button, TextBox& model);
    // A date box whose Text is the date as dd/MM/yyyy.
    void bind(QDateEdit* box, TextBox& model);
    void bind(QDateEdit* box, DatePicker& model);
    // A date the model keeps elsewhere (the document date).
    void bind(QDateEdit* box, std::function<QDate()> get, std::function<void(const QDate&)> set);
    // A pop-up list: shown while the box is Visible, usable while it is Enabled; it keeps no place in a
    // layout.
    void bindPopup(QWidget* popup, TextBox& model);
    // A further step of show() for what is no box (a caption from the model's mode, a window title).
    void onShow(std::function<void()> step);

    // Writes every box into its widget.
    void show();
    // Set while show() writes: what the widgets then signal is not the operator's doing.
    bool showing() const { return showing_; }
    // Stops every binding (the screen is going; its model may already be gone).
    void detach();

  private:
    struct Binding {
        QPointer<QWidget> widget;
        std::function<void()> show;
    };
    void add(QWidget* widget, std::function<void()> show, bool keepsPlace = true);

    std::vector<Binding> bindings_;
    std::vector<std::function<void()>> steps_;
    bool showing_ = false;
    bool showAgain_ = false;
    bool detached_ = false;
};

}  // namespace kavrol
