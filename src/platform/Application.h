#pragma once
// The program's application object. It gives each form its key preview: a key pressed in a form's own
// window reaches the form's Form_KeyDown once, before the control that has the focus sees it. Keys
// pressed in a box shown over the form (message box, input box) are the box's alone.
#include <QApplication>

namespace kavrol {

class KApplication : public QApplication {
    Q_OBJECT
  public:
    KApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace kavrol
