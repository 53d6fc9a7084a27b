#pragma once
// What the line-entry benchmarks put around a SalesLineEntry: a screen that only records the focus, and an
// answer to every message box (Yes to a question) that counts and keeps what the rest told.
#include <QString>
#include <QWidget>

#include "core/GridSearch.h"
#include "platform/GridView.h"
#include "platform/MsgBox.h"
#include "sales/SalesLineEntry.h"

namespace kavrol::bench {

class BenchScreen : public SalesLineScreen {
  public:
    BenchScreen() : grid_(createIdSearchGrid(&parent_)) {}
    QString caption() const override { return QStringLiteral("Kavrol"); }
    void setFocusTo(const QString& control) override { focus_ = control; }
    QString focusedControl() const override { return focus_; }
    void selectText(const QString&) override {}
    void showModel() override {}
    GridView& grdIdSearch() override { return *grid_; }
    void placeIdSearch(const QString&) override {}
    void placeBatchList(BatchPlace) override {}

  private:
    QWidget parent_;
    GridView* grid_;
    QString focus_;
};

// Installed while it lives.
class BenchAnswers : public MessageHandler {
  public:
    BenchAnswers() : previous_(setMessageHandler(this)) {}
    ~BenchAnswers() override { setMessageHandler(previous_); }
    BenchAnswers(const BenchAnswers&) = delete;
    BenchAnswers& operator=(const BenchAnswers&) = delete;

    int message(const MessageCall& call) override {
        if (call.buttons() == vbYesNo) return vbYes;
        ++told;
        last = call.prompt;
        return vbOK;
    }
    QString input(const InputCall&) override { return {}; }
    int told = 0;
    QString last;

  private:
    MessageHandler* previous_;
};

}  // namespace kavrol::bench
