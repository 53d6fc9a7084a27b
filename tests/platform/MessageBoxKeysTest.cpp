#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/FormBase.h"
#include "support/Fixture.h"
#include "support/RealBoxes.h"

namespace kavrol::test {
namespace {

// A screen that records every key its preview sees.
class WatchingForm : public KForm {
  public:
    WatchingForm() : KForm("frmWatching") {
        setCaption("Watching");
        auto* layout = new QVBoxLayout(this);
        field = new QLineEdit(this);
        layout->addWidget(field);
    }
    QLineEdit* field;
    QList<int> previewed;

  protected:
    bool Form_KeyDown(QKeyEvent* e) override {
        previewed << e->key();
        return false;
    }
};

class MessageBoxKeysTest : public KavrolTest {
  protected:
    void TearDown() override {
        setMdiArea(nullptr);
        KavrolTest::TearDown();
    }
    // The screen in a window of its own (as a modal screen shows), or as a child window of the main window.
    WatchingForm* open(bool child) {
        auto* f = new WatchingForm;
        if (child) {
            if (!main_) {
                main_ = new QMainWindow;
                auto* area = new QMdiArea(main_);
                main_->setCentralWidget(area);
                setMdiArea(area);
                main_->show();
            }
            f->Show();
            QApplication::setActiveWindow(main_);
        } else {
            f->show();
            QApplication::setActiveWindow(f);
        }
        f->field->setFocus();
        return f;
    }
    QPointer<QMainWindow> main_;
};

struct BoxCase {
    const char* what;
    int style;
    QList<Qt::Key> keys;
    int answer;
};

TEST_F(MessageBoxKeysTest, AMessageBoxAnswersItsOwnKeysAndTheScreenBehindSeesNone) {
    const BoxCase cases[] = {
        {"Enter presses the default Yes", vbYesNo + vbQuestion, {Qt::Key_Return}, vbYes},
        {"Enter presses the default No", vbYesNo + vbQuestion + vbDefaultButton2, {Qt::Key_Return}, vbNo},
        {"Enter closes a plain box", vbInformation, {Qt::Key_Enter}, vbOK},
        {"Esc says No", vbYesNo + vbQuestion, {Qt::Key_Escape}, vbNo},
        {"F4 says No", vbYesNo + vbQuestion, {Qt::Key_F4}, vbNo},
        {"Esc cancels", vbYesNoCancel, {Qt::Key_Escape}, vbCancel},
        {"Esc closes a plain box", vbInformation, {Qt::Key_Escape}, vbOK},
        {"F4 closes a plain box", vbExclamation, {Qt::Key_F4}, vbOK},
        {"Y presses Yes", vbYesNo + vbDefaultButton2, {Qt::Key_Y}, vbYes},
        {"N presses No", vbYesNo, {Qt::Key_N}, vbNo},
        {"R presses Retry", vbRetryCancel, {Qt::Key_R}, vbRetry},
        {"F10 and F3 press nothing", vbYesNo + vbDefaultButton2, {Qt::Key_F10, Qt::Key_F3, Qt::Key_Return}, vbNo},
    };
    for (bool child : {false, true}) {
        for (const BoxCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (child ? ", over a child window" : ", over a window of its own"));
            QPointer<WatchingForm> f = open(child);
            int answer = 0;
            {
                RealBoxes boxes;
                boxes.answer(c.keys);
                answer = MsgBox("Proceed ?", c.style, "Watching");
                EXPECT_EQ(boxes.shown(), QStringList{"Proceed ?"});
            }
            EXPECT_EQ(answer, c.answer);
            ASSERT_TRUE(f);
            EXPECT_FALSE(f->isUnloaded());
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(f->previewed, QList<int>{});
            f->Unload();
        }
    }
}

TEST_F(MessageBoxKeysTest, AnInputBoxTakesEnterEscAndF4ForItself) {
    const struct {
        const char* what;
        Qt::Key key;
        QString answer;
    } cases[] = {
        {"Enter gives the text typed", Qt::Key_Return, "12/03/2026"},
        {"Esc cancels", Qt::Key_Escape, ""},
        {"F4 cancels", Qt::Key_F4, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QPointer<WatchingForm> f = open(false);
        QString answer = "unanswered";
        {
            RealBoxes boxes;
            boxes.answer({c.key}, "12/03/2026");
            answer = InputBox("Enter Date : ", "Current Date", "01/03/2026");
            EXPECT_EQ(boxes.shown(), QStringList{"Enter Date : "});
        }
        EXPECT_EQ(answer, c.answer);
        ASSERT_TRUE(f);
        EXPECT_FALSE(f->isUnloaded());
        EXPECT_EQ(f->previewed, QList<int>{});
        f->Unload();
    }
}

TEST_F(MessageBoxKeysTest, ABoxWithAShortPromptIsWideEnoughForItsTitle) {
    QPointer<WatchingForm> f = open(false);
    int boxWidth = 0, titleWidth = 0;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        QWidget* box = QApplication::activeModalWidget();
        QFont caption = box->font();
        caption.setBold(true);
        titleWidth = QFontMetrics(caption).horizontalAdvance(box->windowTitle());
        boxWidth = box->width();
        QTest::keyClick(box, Qt::Key_Return);
    });
    MessageHandler* script = setMessageHandler(nullptr);  // the real box
    MsgBox("Customer information Added", vbInformation, "Customer Information");
    setMessageHandler(script);
    EXPECT_GT(titleWidth, 0);
    EXPECT_GE(boxWidth, titleWidth + 100);
    f->Unload();
}

}  // namespace
}  // namespace kavrol::test
