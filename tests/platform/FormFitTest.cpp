// Screens fit the room they open in: a child window stays inside the main window's document area, a window
// of its own on the screen, centred over the main window; a screen taller than its room scrolls.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/FormBase.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

// A column of text boxes and a Close button under them.
class FieldsForm : public KForm {
  public:
    explicit FieldsForm(int fields) : KForm("frmFields") {
        setCaption("Fields");
        auto* layout = new QVBoxLayout(this);
        for (int i = 0; i < fields; ++i) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QString("txtField%1").arg(i));
            layout->addWidget(box);
            boxes << box;
        }
        close = new QPushButton("&Close", this);
        layout->addWidget(close);
    }
    QList<QLineEdit*> boxes;
    QPushButton* close;
    bool mayClose = true;

  protected:
    bool queryUnload() override { return mayClose; }
};

class FormFitTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        screen = QGuiApplication::primaryScreen()->availableGeometry();
        main = new QMainWindow;
        area = new QMdiArea(main);
        main->setCentralWidget(area);
        setMdiArea(area);
    }
    void TearDown() override {
        setMdiArea(nullptr);
        KavrolTest::TearDown();
    }
    void showMain(const QRect& geometry = {}) {
        if (geometry.isNull()) {
            main->showMaximized();
        } else {
            main->setGeometry(geometry);
            main->show();
        }
        QApplication::processEvents();
    }
    QRect viewportOnScreen() const {
        return QRect(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
    }
    static QRect onScreen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }
    static QScrollArea* scrollerOf(QWidget* form) {
        for (QWidget* w = form->parentWidget(); w; w = w->parentWidget())
            if (auto* s = qobject_cast<QScrollArea*>(w); s && !qobject_cast<QMdiArea*>(w)) return s;
        return nullptr;
    }

    QRect screen;
    QMainWindow* main = nullptr;
    QMdiArea* area = nullptr;
};

TEST_F(FormFitTest, ChildWindowsStayInsideTheAreaAndATallFormScrolls) {
    showMain();
    auto* small = new FieldsForm(3);
    small->Show();
    QApplication::processEvents();
    EXPECT_EQ(scrollerOf(small), nullptr);
    EXPECT_TRUE(viewportOnScreen().contains(onScreen(small->parentWidget())));

    auto* tall = new FieldsForm(60);
    tall->Show();
    QApplication::processEvents();
    QScrollArea* scroller = scrollerOf(tall);
    ASSERT_NE(scroller, nullptr);
    auto* frame = qobject_cast<QMdiSubWindow*>(scroller->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(viewportOnScreen().contains(onScreen(frame)));
    EXPECT_EQ(frame->windowTitle(), "Fields");
    tall->setCaption("Fields - Editing");
    EXPECT_EQ(frame->windowTitle(), "Fields - Editing");

    // Enter walks down to the last box, which scrolls into view.
    tall->boxes[0]->setFocus();
    for (int i = 1; i < tall->boxes.size(); ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(tall->boxes.last()->hasFocus());
    EXPECT_TRUE(onScreen(scroller->viewport()).contains(onScreen(tall->boxes.last())));

    // The child window's close box asks the form; F4 unloads it and its window goes.
    tall->mayClose = false;
    frame->close();
    EXPECT_FALSE(tall->isUnloaded());
    EXPECT_TRUE(frame->isVisible());
    QPointer<QMdiSubWindow> gone(frame);
    QTest::keyClick(tall->boxes.last(), Qt::Key_F4);
    EXPECT_TRUE(tall->isUnloaded());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
}

TEST_F(FormFitTest, WindowsOfTheirOwnOpenCentredOverTheMainWindowAndFitTheScreen) {
    showMain(QRect(screen.left() + 400, screen.top() + 150, 800, 500));
    const struct {
        int fields;
        bool scrolls;
    } cases[] = {{3, false}, {60, true}};
    for (const auto& c : cases) {
        auto* form = new FieldsForm(c.fields);
        QWidget* window = nullptr;
        onModal([&](QWidget* w) {
            window = w->window();
            static_cast<KForm*>(w)->Unload();
        });
        // Positioned at the screen's corner, as a screen may leave itself.
        form->move(0, 0);
        form->ShowModal();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(scrollerOf(form) != nullptr, c.scrolls) << c.fields;
        const QRect outline = window->frameGeometry();
        EXPECT_TRUE(screen.contains(outline)) << c.fields;
        if (c.scrolls) {
            // A window taller than the main window cannot sit on its centre; it stays on the screen.
            EXPECT_EQ(outline.center().x(), main->frameGeometry().center().x());
        } else {
            EXPECT_EQ(outline.center(), main->frameGeometry().center()) << c.fields;
        }
    }
}

TEST_F(FormFitTest, AScrollingModalFormThatHidesItselfEndsItsShowing) {
    setModalHandler(nullptr);
    showMain();
    auto* form = new FieldsForm(60);
    QObject::connect(form->close, &QPushButton::clicked, form, [form] { form->hide(); });
    QTimer::singleShot(0, form, [form] {
        QScrollArea* scroller = scrollerOf(form);
        EXPECT_TRUE(scroller && scroller->isVisible());
        form->close->click();
    });
    form->ShowModal();
    QScrollArea* scroller = scrollerOf(form);
    ASSERT_NE(scroller, nullptr);
    EXPECT_FALSE(scroller->isVisible());
    EXPECT_FALSE(form->isUnloaded());
    form->Unload();
}

TEST_F(FormFitTest, LabelsWithoutABuddyShowOneAmpersandWhereTheCaptionHasTwo) {
    KForm form("frmLabels");
    auto* layout = new QVBoxLayout(&form);
    const struct {
        const char* caption;
        bool buddy;
        const char* shown;  // the label's text once the form shows
    } cases[] = {
        {"Item Group && Name", false, "Item Group & Name"},
        {"Area ID & Name", false, "Area ID & Name"},
        {"&Name", true, "&Name"},  // a buddy's label draws its mark itself
        {"<b>A &amp;&amp; B</b>", false, "<b>A &amp;&amp; B</b>"},
    };
    std::vector<QLabel*> labels;
    for (const auto& c : cases) {
        auto* label = new QLabel(c.caption, &form);
        if (c.buddy) label->setBuddy(new QLineEdit(&form));
        layout->addWidget(label);
        labels.push_back(label);
    }
    form.Show();
    for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i]->text(), cases[i].shown) << cases[i].caption;
}

TEST(QtCaption, KeepsAccessKeysAndShowsAnAmpersandThatMarksNoKey) {
    const std::pair<const char*, const char*> cases[] = {
        {"&Save", "&Save"},
        {"Daily &Receipts && Payments", "Daily &Receipts && Payments"},
        {"&Compact & Repair Database", "&Compact && Repair Database"},
        {"Item & Assesment Rate Entry", "Item && Assesment Rate Entry"},
        {"Terms &", "Terms &&"},
        {"", ""},
    };
    for (const auto& [caption, text] : cases) EXPECT_EQ(qtCaption(caption), text) << caption;
}

}  // namespace
}  // namespace kavrol::test
