#pragma once
// A stand-in for the screen of the sales line entry: it records where the focus was sent and which text was
// selected, and carries a real type-ahead list for the item boxes.
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "core/GridSearch.h"
#include "platform/GridView.h"
#include "sales/SalesLineEntry.h"

namespace kavrol::test {

class FakeLineScreen : public SalesLineScreen {
  public:
    FakeLineScreen() : parent_(new QWidget), grid_(createIdSearchGrid(parent_)) {}
    // The test's tear-down may have deleted every top-level widget already.
    ~FakeLineScreen() override { delete parent_.data(); }
    FakeLineScreen(const FakeLineScreen&) = delete;
    FakeLineScreen& operator=(const FakeLineScreen&) = delete;

    QString caption() const override { return captionText; }
    void setFocusTo(const QString& control) override {
        focus = control;
        focusMoves << control;
    }
    QString focusedControl() const override { return focus; }
    void selectText(const QString& control) override { selected << control; }
    void showModel() override { ++shown; }
    GridView& grdIdSearch() override { return *grid_; }
    void placeIdSearch(const QString& underControl) override { idSearchUnder = underControl; }
    void placeBatchList(BatchPlace place) override { batchPlace = place; }

    QString captionText = QStringLiteral("Kavrol- Retail Price");
    QString focus;
    QStringList focusMoves, selected;
    int shown = 0;
    QString idSearchUnder;
    BatchPlace batchPlace = BatchPlace::UnderBatchBox;

  private:
    QPointer<QWidget> parent_;
    GridView* grid_;
};

}  // namespace kavrol::test
