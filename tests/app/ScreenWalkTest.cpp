// Every screen of the program, opened inside the maximised main window on a 1366 x 768 display as the
// menus open it: it fits (each control can be reached), it opens where it should, and its texts read right.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QSet>

#include "ShellFixture.h"
#include "app/StartUp.h"
#include "app/frmMainKD.h"
#include "core/Settings.h"

namespace kavrol::test {
namespace {

class ScreenWalkTest : public ShellTest {
  protected:
    // Where a control can be seen: its own place, or, inside a scroll area, the scroll area's place (the
    // area scrolls it into view). The walk stops at the window or the child window that holds the form.
    static QRect placeOnScreen(const QWidget* control) {
        const QWidget* seen = control;
        for (const QWidget* w = control; w && !w->isWindow() && !qobject_cast<const QMdiSubWindow*>(w);
             w = w->parentWidget()) {
            auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
            if (area && area->viewport() == w && !qobject_cast<const QMdiArea*>(area)) seen = area;
        }
        return QRect(seen->mapToGlobal(QPoint(0, 0)), seen->size());
    }

    static bool isControl(const QWidget* w) {
        return w->focusPolicy() != Qt::NoFocus || qobject_cast<const QLabel*>(w) ||
               qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QGroupBox*>(w);
    }

    // An "&" that marks no letter: drawn as a stray underscore, or as a literal "&" where none was meant.
    static bool marksABlank(const QString& text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] != QLatin1Char('&')) continue;
            if (i + 1 == text.size() || text[i + 1].isSpace()) return true;
            if (text[i + 1] == QLatin1Char('&')) ++i;
        }
        return false;
    }

    void look(KForm* form) {
        const std::string name = form->objectName().toStdString();
        seen << form->objectName();
        QApplication::processEvents();
        ASSERT_TRUE(form->isVisible()) << name;

        // The room the screen has: the main window's document area, or the screen for a window of its own.
        QWidget* holder = form;
        while (holder->parentWidget() && !holder->isWindow() && !qobject_cast<QMdiSubWindow*>(holder))
            holder = holder->parentWidget();
        const bool child = qobject_cast<QMdiSubWindow*>(holder) != nullptr;
        const QRect room =
            child ? QRect(main->area()->viewport()->mapToGlobal(QPoint(0, 0)), main->area()->viewport()->size())
                  : screen;
        const QRect outline =
            child ? QRect(holder->mapToGlobal(QPoint(0, 0)), holder->size()) : holder->frameGeometry();
        EXPECT_TRUE(room.contains(outline)) << name << " opens outside its room";
        if (!child) {
            // Centred over the main window.
            const QPoint off = outline.center() - main->frameGeometry().center();
            EXPECT_LE(off.manhattanLength(), 2) << name << " opens off the centre by " << off.x() << ", " << off.y();
        }
        EXPECT_EQ(holder->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey()) << name;

        for (QWidget* w : form->findChildren<QWidget*>()) {
            if (!w->isVisible() || !isControl(w)) continue;
            const std::string control = name + "." + w->objectName().toStdString();
            EXPECT_TRUE(room.contains(placeOnScreen(w)))
                << control << " (" << w->metaObject()->className() << ") cannot be reached";
            if (auto* label = qobject_cast<QLabel*>(w); label && !label->buddy()) {
                EXPECT_FALSE(label->text().contains(QLatin1String("&&")))
                    << control << ": " << label->text().toStdString();
            }
            if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                EXPECT_FALSE(marksABlank(button->text())) << control << ": " << button->text().toStdString();
            }
            if (auto* frame = qobject_cast<QGroupBox*>(w)) {
                EXPECT_FALSE(marksABlank(frame->title())) << control << ": " << frame->title().toStdString();
            }
        }
        for (QHeaderView* header : form->findChildren<QHeaderView*>()) {
            if (!header->isVisible() || header->orientation() != Qt::Horizontal) continue;
            for (int c = 0; c < header->count(); ++c) {
                if (header->isSectionHidden(c)) continue;
                EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c))
                    << name << "." << header->parentWidget()->objectName().toStdString() << " column " << c << " '"
                    << header->model()->headerData(c, Qt::Horizontal).toString().toStdString()
                    << "' is narrower than its heading";
            }
        }
    }

    // Looks at and closes the screens a command opened in the document area.
    void lookAtNewChildWindows(const QList<QMdiSubWindow*>& before) {
        for (QMdiSubWindow* frame : main->area()->subWindowList()) {
            if (before.contains(frame)) continue;
            auto* form = frame->findChild<KForm*>();
            ASSERT_NE(form, nullptr);
            look(form);
            form->Unload();
        }
        QApplication::processEvents();
    }

    frmMainKD* main = nullptr;
    QRect screen;
    QSet<QString> seen;
};

TEST_F(ScreenWalkTest, EveryScreenOpensFitsAndReadsRight) {
    screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1366, 768));
    QApplication::setWindowIcon(programIcon());
    ASSERT_FALSE(QApplication::windowIcon().isNull());
    exec("UPDATE COMPANY SET CoName = 'Sri Traders', DataUpdated = 1");
    Initial_Settings();
    main = mainFor(100001, 1, "Administrator");
    main->showMain();
    QApplication::processEvents();
    EXPECT_TRUE(main->isMaximized());
    EXPECT_TRUE(screen.contains(main->frameGeometry()));

    // A screen that asks on opening gets the cancelling answer; the walk looks at what it shows.
    messages.allowUnexpected(true);
    const ModalHandler fixture = setModalHandler([this](QWidget* w) {
        auto* form = qobject_cast<KForm*>(w);
        ASSERT_NE(form, nullptr) << w->objectName().toStdString();
        look(form);
        form->Unload();
    });
    // Through the menus, modal where they say.
    for (const QString& item : main->menuItemNames()) {
        QAction* action = main->menuItem(item);
        if (action->isSeparator() || action->menu() || item == "mnuExit" || item == "mnuSendErrorLog" ||
            item == "mnuHelp")
            continue;
        SCOPED_TRACE(item.toStdString());
        const QList<QMdiSubWindow*> before = main->area()->subWindowList();
        main->menuClick(item);
        lookAtNewChildWindows(before);
    }
    // The screens no menu item opens by itself.
    for (const QString& name : Screens::names()) {
        if (seen.contains(name)) continue;
        SCOPED_TRACE(name.toStdString());
        const QList<QMdiSubWindow*> before = main->area()->subWindowList();
        Screens::show(name, Screens::Mode::Modeless);
        lookAtNewChildWindows(before);
    }
    setModalHandler(fixture);
    for (const QString& name : Screens::names())
        EXPECT_TRUE(seen.contains(name)) << name.toStdString() << " did not open";
    // No screen failed on its way.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);
}

// The sales bill with every line field, the batch and expiry, the discounts, the item-wise tax and the foot
// slots on, and a customer's address shown, is whole in height in the document area: no scrolling hides its
// buttons.
TEST_F(ScreenWalkTest, TheSalesBillWithEveryFieldOnFitsInHeight) {
    exec("UPDATE COMPANY SET CoName = 'Sri Traders', DataUpdated = 1");
    exec(
        "UPDATE CONTROLS SET BatchNumberYN = 1, ExpDateYN = 1, DiscountPercentYN = 1, DiscountValueYN = 1, "
        "TaxType = 1, SalesDiscountYN = 1, PFChargesYN = 1, SalesManYN = 1, SalesTax01YN = 1, SalesTax02YN = 1, "
        "SalesOtherCharges01YN = 1");
    Initial_Settings();
    main = mainFor(100001, 1, "Administrator");
    main->showMain();
    QApplication::processEvents();
    Screens::show(QStringLiteral("frmSales"), Screens::Mode::Modeless);
    QApplication::processEvents();
    QMdiSubWindow* frame = main->area()->activeSubWindow();
    ASSERT_NE(frame, nullptr);
    auto* form = frame->findChild<KForm*>(QStringLiteral("frmSales"));
    ASSERT_NE(form, nullptr);
    for (int n = 1; n <= 3; ++n)
        form->findChild<QLabel*>(QStringLiteral("lblAddr%1").arg(n))->setText(QString(50, QLatin1Char('W')));
    QApplication::processEvents();
    auto* scroller = qobject_cast<QAbstractScrollArea*>(frame->widget());
    if (scroller) EXPECT_FALSE(scroller->verticalScrollBar()->isVisible());
    EXPECT_GE(form->height(), form->minimumSizeHint().height());
    form->Unload();
}

}  // namespace
}  // namespace kavrol::test
