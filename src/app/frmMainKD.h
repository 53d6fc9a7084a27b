#pragma once
// The main window: a multiple-document window whose document area holds the screens.
#include <QMainWindow>

class QMdiArea;

namespace kavrol {

class frmMainKD : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMainKD(QWidget* parent = nullptr);
    ~frmMainKD() override;
    QMdiArea* area() const { return area_; }

private:
    QMdiArea* area_;
};

}  // namespace kavrol
