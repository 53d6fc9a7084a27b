#include "app/StartUp.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "app/ScreenTable.h"
#include "app/frmSplashKD.h"
#include "core/Public_Dec.h"
#include "core/RunningCounters.h"
#include "engine/StockQueries.h"
#include "platform/Program.h"

namespace kavrol {

StartOptions StartOptions::fromArguments(const QStringList& arguments) {
    StartOptions o;
    o.createDataFile = arguments.contains(QStringLiteral("--create-data-file"));
    return o;
}

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 256}) icon.addFile(QStringLiteral(":/icons/kavrol-%1.png").arg(size));
    return icon;
}

frmSplashKD* startKavrol(const StartOptions& options) {
    Screens::registerBuiltScreens();
    installStockQueries();
    QApplication::setWindowIcon(programIcon());
    atProgramEnd([] { gConnection.Close(); });
    auto* splash = new frmSplashKD(options.createDataFile);
    splash->Form_Load();
    // The counter runs from here on; busy marks it left behind (a crash, a power cut) are freed.
    if (gConnection.isOpen()) guarded("StartUp", "startKavrol", [] { startCounter(); });
    if (!splash->isUnloaded()) splash->show();
    return splash;
}

namespace {

// Watches the windows of the program: when one is hidden or closed and none is left on screen, the
// run ends. The check waits for the events in hand, so a window that hands over to the next one
// (the splash to the login, the login to the main window) does not end the run in between.
class LastWindowWatch : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::Hide || event->type() == QEvent::Close) && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            QTimer::singleShot(0, this, [] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible()) return;
                QCoreApplication::quit();
            });
        return false;
    }
};

}  // namespace

void quitWhenNoWindowIsLeft() {
    QApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(new LastWindowWatch(qApp));
}

void shutDown() { gConnection.Close(); }

}  // namespace kavrol
