#include "support/RealBoxes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QInputDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace kavrol::test {

namespace {
constexpr qint64 kLongestOpenMs = 3000;

bool isBox(QWidget* w) { return qobject_cast<QMessageBox*>(w) || qobject_cast<QInputDialog*>(w); }

QString boxText(QWidget* box) {
    if (auto* message = qobject_cast<QMessageBox*>(box)) return message->text();
    if (auto* input = qobject_cast<QInputDialog*>(box)) return input->labelText();
    return QString();
}

// Where the operator's keys land: the control that has the focus in the box.
QWidget* keyTarget(QWidget* box) { return box->focusWidget() ? box->focusWidget() : box; }

void closeBox(QWidget* box) {
    if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
}
}  // namespace

RealBoxes::RealBoxes() : script_(setMessageHandler(nullptr)) {
    QTimer::singleShot(0, this, [this] { poll(); });
}

RealBoxes::~RealBoxes() {
    stopped_ = true;
    for (const Seen& s : seen_)
        if (s.box && s.box->isVisible()) closeBox(s.box);
    setMessageHandler(script_);
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " expected boxes were not shown";
}

RealBoxes& RealBoxes::answer(QList<Qt::Key> keys, const QString& text) {
    answers_.push_back({std::move(keys), text});
    return *this;
}

void RealBoxes::poll() {
    if (stopped_) return;
    // A new timer each time: this one still runs while a box shown by the keys below waits for its answer.
    QTimer::singleShot(10, this, [this] { poll(); });
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const Seen& s : seen_) {
        if (s.box && s.box->isVisible() && now - s.answeredAt > kLongestOpenMs) {
            ADD_FAILURE() << "The box \"" << boxText(s.box).toStdString() << "\" stayed open after its keys";
            closeBox(s.box);
        }
    }
    QWidget* box = QApplication::activeModalWidget();
    if (!box || !isBox(box) || !box->isVisible()) return;
    for (const Seen& s : seen_)
        if (s.box == box) return;
    const size_t index = seen_.size();
    seen_.push_back({box, now});
    shown_ << boxText(box);
    if (answers_.empty()) {
        ADD_FAILURE() << "Unexpected box \"" << shown_.back().toStdString() << "\"";
        closeBox(box);
        return;
    }
    const Answer a = answers_.front();
    answers_.pop_front();
    QPointer<QWidget> open(box);
    if (!a.text.isEmpty()) QTest::keyClicks(keyTarget(box), a.text);
    for (Qt::Key key : a.keys) {
        if (!open || !open->isVisible()) break;
        QTest::keyClick(keyTarget(open), key);
    }
    if (open) seen_[index].answeredAt = QDateTime::currentMSecsSinceEpoch();
}

}  // namespace kavrol::test
