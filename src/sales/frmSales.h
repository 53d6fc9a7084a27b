#pragma once
// The sales bill: a normal bill (SalesDocument of the kind Bill) on the document form, its line strip, the
// line grid, the drop-downs of the strip and the foot. The line logic is the SalesLineEntry's; the screen
// routes each event of the strip to its handler and answers what the line entry asks of it.
#include <memory>

#include "documents/DocumentForm.h"
#include "engine/SalesDocument.h"
#include "sales/SalesLineEntry.h"

class QLabel;
class QLineEdit;

namespace kavrol {

class GridView;
class SalesLineStrip;

class frmSales : public DocumentForm, public SalesLineScreen {
    Q_OBJECT
  public:
    explicit frmSales(QWidget* parent = nullptr);
    ~frmSales() override;

    SalesDocument& document() { return *doc_; }
    SalesLineEntry& lineEntry() { return *entry_; }
    SalesLineStrip& strip() { return *strip_; }
    GridView& grdItem() { return *grdItem_; }

    // What the line entry asks of the screen.
    QString caption() const override { return Caption(); }
    void setFocusTo(const QString& control) override;
    QString focusedControl() const override;
    void selectText(const QString& control) override;
    void showModel() override;
    GridView& grdIdSearch() override;
    void placeIdSearch(const QString& underControl) override;
    void placeBatchList(BatchPlace place) override;

  protected:
    bool Form_KeyDown(QKeyEvent* key) override;
    // Runs one handler of the line entry; every event of the strip and the grid comes through here.
    virtual void lineEvent(const char* procedure, const std::function<void()>& body);
    virtual void lineKeyDown(const char* procedure, int& keyCode, int shift,
                             const std::function<void(int&, int)>& handler);

  private:
    frmSales(std::unique_ptr<SalesDocument> doc, QWidget* parent);
    void buildHeader();
    void Form_Load();
    QWidget* widgetNamed(const QString& control) const;

    std::unique_ptr<SalesDocument> doc_;
    std::unique_ptr<SalesLineEntry> entry_;
    SalesLineStrip* strip_ = nullptr;
    GridView* grdItem_ = nullptr;
    QLabel* lblRateMode_ = nullptr;
    QString pendingFocus_;
    bool pendingSelect_ = false;
};

}  // namespace kavrol
