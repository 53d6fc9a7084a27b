#include "app/frmMainKD.h"

#include <QMdiArea>

#include "platform/FormBase.h"

namespace kavrol {

frmMainKD::frmMainKD(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this)) {
    setObjectName(QStringLiteral("frmMainKD"));
    setWindowTitle(QStringLiteral("Kavrol"));
    area_->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(area_);
    setMdiArea(area_);
    resize(1024, 720);
}

frmMainKD::~frmMainKD() {
    if (mdiArea() == area_) setMdiArea(nullptr);
}

}  // namespace kavrol
