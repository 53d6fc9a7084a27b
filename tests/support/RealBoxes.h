#pragma once
// Stands in for the operator at the real message boxes and input boxes, in place of the message script:
// once a box shows, the keys of the next answer are pressed on it, one by one while it stays open, as the
// operator presses them. The text of every box shown is recorded. A box with no answer left fails the test
// and is closed; so is a box still open a while after its keys.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <deque>

#include "platform/MsgBox.h"

class QWidget;

namespace kavrol::test {

class RealBoxes : public QObject {
  public:
    RealBoxes();            // the real boxes show from here on
    ~RealBoxes() override;  // the message script again

    // The next box to show: the text is typed into it, then the keys are pressed.
    RealBoxes& answer(QList<Qt::Key> keys, const QString& text = QString());
    const QStringList& shown() const { return shown_; }

  private:
    struct Answer {
        QList<Qt::Key> keys;
        QString text;
    };
    struct Seen {
        QPointer<QWidget> box;
        qint64 answeredAt;
    };
    void poll();

    MessageHandler* script_;
    std::deque<Answer> answers_;
    std::vector<Seen> seen_;
    QStringList shown_;
    bool stopped_ = false;
};

}  // namespace kavrol::test
