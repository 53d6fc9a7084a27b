#pragma once
// What every screen shares: its caption, showing as a child of the main window or modally,
// key preview (the form sees a key before the control that has the focus), Enter as "next field",
// F4 and Esc closing, and text boxes that refuse the apostrophe.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/RuntimeError.h"

class QMdiArea;
class QMdiSubWindow;
class QKeyEvent;
class QEventLoop;
class QScrollArea;

namespace kavrol {

// The main window's document area; forms shown with Show() become its children.
void setMdiArea(QMdiArea* area);
QMdiArea* mdiArea();

// Modal showing goes through one place so that tests can take the form over instead of blocking.
using ModalHandler = std::function<void(QWidget* form)>;
ModalHandler setModalHandler(ModalHandler handler);
// Shows the widget modally and returns once it is closed (or the handler has run).
void showModal(QWidget* form);

// Moves the focus on as the Tab key does, then selects the text of the field that got it.
void focusNextField(QWidget* from);
void selectFieldText(QWidget* field);
// Goes back into the field once the focus change under way has ended, and selects its text.
void refocusField(QWidget* field);

// The text to give a menu item or button for a caption as the screens write it: "&" before a letter marks
// its access key and "&&" stands for an ampersand; an "&" before a blank or at the end marks no key and
// is shown as it stands.
QString qtCaption(const QString& caption);

class KForm : public QWidget {
    Q_OBJECT
  public:
    explicit KForm(const QString& formName, QWidget* parent = nullptr);
    ~KForm() override;

    QString formName() const { return objectName(); }
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    void Show();       // a child window of the main window, or a top-level window when there is none
    void ShowModal();  // modal; returns when the form is unloaded
    bool isShownModal() const { return shownModal_; }

    // Asks "Are you sure to Exit ?" first when confirm is set; returns whether the form was unloaded.
    bool terminate(bool confirm);
    void Unload();
    bool isUnloaded() const { return unloaded_; }

    // Switches of the shared key handling (screens that want otherwise turn them off).
    void setEnterMovesNext(bool on) { enterMovesNext_ = on; }
    void setEscapeAsksExit(bool on) { escapeAsksExit_ = on; }
    void setF4Closes(bool on) { f4Closes_ = on; }
    void setRefuseApostrophe(bool on) { refuseApostrophe_ = on; }

    // Filters the characters typed into a box: the filter gets the character's code and returns it to let
    // it through, or 0 to drop it (as a numeric box drops letters).
    void setKeyFilter(QWidget* box, std::function<int(int)> filter);

    // Runs a handler of this form; a failure is reported under the form's name and the procedure's name.
    void handle(const char* procedure, const std::function<void()>& body);

  signals:
    void unloaded();

  protected:
    // Sees every key pressed in the form before its control does; return true to swallow it.
    virtual bool Form_KeyDown(QKeyEvent* event);
    // Asked when the user closes the window with its close box; return false to keep it open.
    virtual bool queryUnload() { return true; }
    virtual void Form_Unload() {}
    // Runs after every handler that went through handle(), a failed one too.
    virtual void handled(const char* /*procedure*/) {}

    void closeEvent(QCloseEvent* event) override;
    // A modal form that hides itself (to be read by its caller) ends its modal showing.
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    friend class KApplication;
    bool previewKey(QObject* target, QKeyEvent* key);
    void finishUnload();
    // The child window that holds the form in the main window's document area, if any.
    QMdiSubWindow* subWindow() const;
    QMdiSubWindow* addToMdiArea();
    // Sizes a form that is a window of its own to its screen and centres it over the main window.
    void placeAsWindow();
    // Puts the form into a scroll area when it does not fit the room it has; returns what holds it.
    QWidget* fitInto(const QSize& room);
    // The widget that stands for the form in its window: its scroll area, or the form itself.
    QWidget* outer();
    // Labels show their captions as buttons and menus do, once, before the form is first shown.
    void showCaptions();

    bool enterMovesNext_ = true;
    bool escapeAsksExit_ = true;
    bool f4Closes_ = true;
    bool refuseApostrophe_ = true;
    bool shownModal_ = false;
    bool unloaded_ = false;
    bool unloading_ = false;
    bool captionsShown_ = false;
    bool destroying_ = false;
    QPointer<QEventLoop> modalLoop_;
    QPointer<QScrollArea> scroller_;
    std::vector<std::pair<QPointer<QWidget>, std::function<int(int)>>> keyFilters_;
};

}  // namespace kavrol
