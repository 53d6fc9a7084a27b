// The short-cut panel of the main window (three sections of captioned buttons under their headers),
// the information panel that stands in its place when short-cuts are off, and the main tool bar.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/frmMainKD.h"
#include "core/Installation.h"
#include "core/Public_Dec.h"
#include "core/Screens.h"
#include "platform/MsgBox.h"
#include "platform/Program.h"

namespace kavrol {

namespace {

// The panel is laid out in twips, 15 to a pixel.
constexpr int kTwipsPerPixel = 15;

QFrame* makeHeader(QWidget* panel, const QString& frameName, const QString& imageName, const QString& labelName,
                   const QString& caption, QObject* filter) {
    auto* frame = new QFrame(panel);
    frame->setObjectName(frameName);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setFixedSize(1935 / kTwipsPerPixel, 525 / kTwipsPerPixel);
    frame->setCursor(Qt::PointingHandCursor);
    auto* image = new QLabel(frame);
    image->setObjectName(imageName);
    image->setPixmap(panel->style()->standardIcon(QStyle::SP_DirIcon).pixmap(20, 20));
    auto* label = new QLabel(caption, frame);
    label->setObjectName(labelName);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(6, 2, 6, 2);
    row->addWidget(image);
    row->addWidget(label, 1);
    for (QWidget* w : {static_cast<QWidget*>(frame), static_cast<QWidget*>(image), static_cast<QWidget*>(label)})
        w->installEventFilter(filter);
    return frame;
}

QToolBar* makeSectionBar(QWidget* panel, const QString& name, const QStringList& captions,
                         const std::function<void(int)>& click) {
    auto* bar = new QToolBar(panel);
    bar->setObjectName(name);
    bar->setOrientation(Qt::Vertical);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setFixedWidth(1935 / kTwipsPerPixel);
    for (int i = 0; i < captions.size(); ++i) {
        QAction* button = bar->addAction(panel->style()->standardIcon(QStyle::SP_FileIcon), captions[i]);
        const int tag = i + 1;
        button->setObjectName(QStringLiteral("%1_%2").arg(name).arg(tag));
        button->setData(QString::number(tag));
        QObject::connect(button, &QAction::triggered, bar, [click, tag] { click(tag); });
    }
    bar->adjustSize();
    bar->hide();
    return bar;
}

}  // namespace

void frmMainKD::placeTwips(QWidget* w, int left, int top) {
    w->setProperty("twipsLeft", left);
    w->setProperty("twipsTop", top);
    w->move(left / kTwipsPerPixel, top / kTwipsPerPixel);
}

QPoint frmMainKD::twipsPos(const QWidget* w) {
    return {w->property("twipsLeft").toInt(), w->property("twipsTop").toInt()};
}

void frmMainKD::buildShortCuts() {
    picButton = new QWidget;
    picButton->setObjectName(QStringLiteral("picButton"));
    picButton->setFixedWidth(2000 / kTwipsPerPixel);
    picButton->setMinimumHeight(7800 / kTwipsPerPixel);
    picButton->setAutoFillBackground(true);

    MasterFrame = makeHeader(picButton, QStringLiteral("MasterFrame"), QStringLiteral("imgMaster"),
                             QStringLiteral("Label4"), QStringLiteral("Master"), this);
    TransactionFrame = makeHeader(picButton, QStringLiteral("TransactionFrame"), QStringLiteral("imgTransaction"),
                                  QStringLiteral("Label3"), QStringLiteral("Transaction"), this);
    ReportFrame = makeHeader(picButton, QStringLiteral("ReportFrame"), QStringLiteral("imgReports"),
                             QStringLiteral("Label5"), QStringLiteral("Reports"), this);
    placeTwips(MasterFrame, 30, -60);
    placeTwips(TransactionFrame, 30, 420);
    placeTwips(ReportFrame, 30, 960);

    tbMaster = makeSectionBar(
        picButton, QStringLiteral("tbMaster"),
        {QStringLiteral("Customer"), QStringLiteral("Supplier"), QStringLiteral("Item Group"),
         QStringLiteral("    Item Master"), QStringLiteral("     Location Master"),
         QStringLiteral("     General Accounts"), QStringLiteral("Counter Master"), QStringLiteral("Sales Man")},
        [this](int tag) { tbMaster_ButtonClick(tag); });
    tbTransaction = makeSectionBar(picButton, QStringLiteral("tbTransaction"),
                                   {QStringLiteral("   Order Entry"), QStringLiteral("    Sales Entry"),
                                    QStringLiteral("      Purchase Entry"), QStringLiteral("      Receipts Entry"),
                                    QStringLiteral("     Payment Entry"), QStringLiteral("     Journal Entry")},
                                   [this](int tag) { tbTransaction_ButtonClick(tag); });
    tbReports = makeSectionBar(
        picButton, QStringLiteral("tbReports"),
        {QStringLiteral("Sales Report"), QStringLiteral("Collection Report"), QStringLiteral("Outstanding Rep"),
         QStringLiteral("Order Pending"), QStringLiteral("Purchase Report"), QStringLiteral("Payment Pending"),
         QStringLiteral("Ledger Account"), QStringLiteral("Stock Report")},
        [this](int tag) { tbReports_ButtonClick(tag); });
    lblVersion1 = new QLabel(picButton);
    lblVersion1->setObjectName(QStringLiteral("lblVersion1"));
    auto* product1 = new QLabel(QStringLiteral("Kavrol"), picButton);
    product1->move(4, 7650 / kTwipsPerPixel);
    lblVersion1->move(60, 7650 / kTwipsPerPixel);
    picButton->hide();

    // The information panel: the working date and the time at which the window opened.
    picTime = new QWidget;
    picTime->setObjectName(QStringLiteral("picTime"));
    picTime->setFixedWidth(2000 / kTwipsPerPixel);
    auto* info = new QVBoxLayout(picTime);
    info->addWidget(new QLabel(QStringLiteral("Date"), picTime));
    lblDate = new QLabel(picTime);
    lblDate->setObjectName(QStringLiteral("lblDate"));
    info->addWidget(lblDate);
    info->addWidget(new QLabel(QStringLiteral("Time"), picTime));
    lblTime = new QLabel(picTime);
    lblTime->setObjectName(QStringLiteral("lblTime"));
    info->addWidget(lblTime);
    info->addStretch();
    info->addWidget(new QLabel(QStringLiteral("Kavrol"), picTime));
    lblVersion2 = new QLabel(picTime);
    lblVersion2->setObjectName(QStringLiteral("lblVersion2"));
    info->addWidget(lblVersion2);

    // The main tool bar: picture buttons with tool tips.
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    const struct {
        const char* key;
        const char* tip;
        QStyle::StandardPixmap icon;
    } buttons[] = {{"CALC", "Calculator", QStyle::SP_ComputerIcon},
                   {"PASS", "Change user password", QStyle::SP_DialogApplyButton},
                   {"LAST", "Customer Last Visit Checking", QStyle::SP_FileDialogDetailedView},
                   {"SMS", "Excel SMS Send", QStyle::SP_MessageBoxInformation},
                   {"BANK", "Search", QStyle::SP_FileDialogContentsView},
                   {"HELP", "Help", QStyle::SP_DialogHelpButton}};
    for (const auto& b : buttons) {
        const QString key = QString::fromLatin1(b.key);
        QAction* a = Toolbar1->addAction(style()->standardIcon(b.icon), QString());
        a->setObjectName(key);
        a->setData(key);
        a->setToolTip(QString::fromLatin1(b.tip));
        connect(a, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }
}

// ---- section commands ----

void frmMainKD::openMasterSection() {
    const QPoint header = twipsPos(MasterFrame);
    placeTwips(tbMaster, header.x() + 20, header.y() + 500);
    tbMaster->show();
    placeTwips(TransactionFrame, 30, 6700);
    placeTwips(ReportFrame, 30, 7200);
    tbTransaction->hide();
    tbReports->hide();
    masterFlag_ = 1;
}

void frmMainKD::MasterFrame_Click() {
    command(QStringLiteral("MasterFrame_Click"), [&] {
        if (!tbReports->isHidden() || !tbTransaction->isHidden()) masterFlag_ = 1;
        if (masterFlag_ == 0) {
            openMasterSection();
        } else if (tbReports->isHidden() && tbTransaction->isHidden()) {
            const QPoint header = twipsPos(MasterFrame);
            tbMaster->hide();
            placeTwips(tbMaster, header.x() - 30, header.y() - 420);
            placeTwips(TransactionFrame, 30, 420);
            placeTwips(ReportFrame, 30, 900);
            tbTransaction->hide();
            tbReports->hide();
            masterFlag_ = 0;
            transactionFlag_ = 0;
        } else {
            openMasterSection();
        }
    });
}

void frmMainKD::TransactionFrame_Click() {
    command(QStringLiteral("TransactionFrame_Click"), [&] {
        if (!tbReports->isHidden() || !tbMaster->isHidden()) transactionFlag_ = 1;
        if (transactionFlag_ == 0) {
            placeTwips(tbTransaction, 30, 975);
            tbTransaction->show();
            tbMaster->hide();
            placeTwips(ReportFrame, twipsPos(ReportFrame).x(), 5700);
            transactionFlag_ = 1;
            masterFlag_ = 0;
        } else if (tbReports->isHidden() && tbMaster->isHidden()) {
            placeTwips(ReportFrame, 30, 900);
            tbTransaction->hide();
            tbMaster->hide();
            transactionFlag_ = 0;
        } else {
            tbMaster->hide();
            tbReports->hide();
            placeTwips(TransactionFrame, 30, 420);
            placeTwips(ReportFrame, 30, 5700);
            placeTwips(tbTransaction, 30, 975);
            tbTransaction->show();
            transactionFlag_ = 1;
            masterFlag_ = 0;
        }
    });
}

void frmMainKD::ReportFrame_Click() {
    command(QStringLiteral("ReportFrame_Click"), [&] {
        if (!tbReports->isHidden() || !tbTransaction->isHidden() || !tbMaster->isHidden()) reportsFlag_ = 1;
        const QPoint header = twipsPos(MasterFrame);
        if (reportsFlag_ == 0) {
            placeTwips(tbReports, header.x() + 20, header.y() + 1500);
            tbReports->show();
            reportsFlag_ = 1;
            return;
        }
        if (!tbTransaction->isHidden() || !tbMaster->isHidden()) {
            placeTwips(TransactionFrame, 30, 420);
            placeTwips(ReportFrame, 30, 900);
            placeTwips(tbReports, 30, 1500);
            tbReports->show();
            tbMaster->hide();
            tbTransaction->hide();
        } else {
            tbReports->hide();
            placeTwips(tbReports, header.x() - 30, header.y() - 800);
        }
        reportsFlag_ = 0;
    });
}

// ---- buttons ----

void frmMainKD::tbMaster_ButtonClick(int tag) {
    command(QStringLiteral("tbMaster_ButtonClick"), [&] {
        switch (tag) {
            case 1:
                openScreen(QStringLiteral("frmCustomer"), true);
                break;
            case 2:
                openScreen(QStringLiteral("frmSupplier"), true);
                break;
            case 3:
                openScreen(QStringLiteral("frmProductGroup"), true);
                break;
            case 4:
                if (!gProductForm.isEmpty()) openScreen(gProductForm, false);
                break;
            case 5:
                openScreen(QStringLiteral("frmLocation"), true);
                break;
            case 6:
                openScreen(QStringLiteral("frmGeneral"), true);
                break;
            case 7:
            case 8:
                if (gUserType != 1) {
                    MsgBox(QStringLiteral("Access denied"), vbCritical, QStringLiteral("Warning"));
                    return;
                }
                openScreen(tag == 7 ? QStringLiteral("frmCounterMaster") : QStringLiteral("frmSalesMan"), true);
                break;
            default:
                break;
        }
    });
}

void frmMainKD::tbTransaction_ButtonClick(int tag) {
    command(QStringLiteral("tbTransaction_ButtonClick"), [&] {
        switch (tag) {
            case 1:
                openScreen(QStringLiteral("frmSalesOrderEntry"), false);
                break;
            case 2:
                openSalesEntry();
                break;
            case 3:
                openScreen(QStringLiteral("frmPurchase"), false);
                break;
            case 4:
                openVoucherScreen(true);
                break;
            case 5:
                openVoucherScreen(false);
                break;
            case 6:
                openScreen(QStringLiteral("frmJournalVoucher"), false);
                break;
            default:
                break;
        }
    });
}

void frmMainKD::tbReports_ButtonClick(int tag) {
    command(QStringLiteral("tbReports_ButtonClick"), [&] {
        static const char* const screens[] = {"frmSalesReport2",
                                              "frmCollectionReport",
                                              "frmOutStandingReport",
                                              "frmOrderPendingReport",
                                              "frmPurchaseReport",
                                              "frmPaymentPending",
                                              "frmLedger",
                                              "frmStockReport"};
        if (tag >= 1 && tag <= 8) openScreen(QString::fromLatin1(screens[tag - 1]), false);
    });
}

void frmMainKD::Toolbar1_ButtonClick(const QString& key) {
    command(QStringLiteral("Toolbar1_ButtonClick"), [&] {
        if (key == QLatin1String("CALC")) {
            const QString program = CalculatorProgram();
            if (!startProgram(program))
                MsgBox(
                    QStringLiteral("The calculator program \"%1\" is not installed. Name the calculator in Kavrol.ini "
                                   "([Programs] Calculator=...).")
                        .arg(program),
                    vbExclamation, windowTitle());
        } else if (key == QLatin1String("PASS")) {
            openScreen(QStringLiteral("frmPassword"), false);
        } else if (key == QLatin1String("LAST")) {
            openScreen(QStringLiteral("frmCustomerLastVisitReport"), false);
        } else if (key == QLatin1String("SMS")) {
            // Mass sending through the paid gateway account is the administrator's.
            if (!adminGuard(QStringLiteral("Access Denied"))) return;
            openScreen(QStringLiteral("frmExcelMessaging"), false);
        } else if (key == QLatin1String("BANK")) {
            openScreen(QStringLiteral("frmBankMaster"), false);
        } else if (key == QLatin1String("HELP")) {
            MsgBox(QStringLiteral("Please visit ") + SupportWebAddress(), vbInformation + vbOKOnly, windowTitle());
        }
    });
}

// ---- a data-entry user ----

void frmMainKD::disableDataEntryControls() {
    ensureLoaded();
    for (const char* name : {"mnuMasters", "mnuTransactions", "mnuReportS", "mnuUtility"}) {
        QAction* item = menuItem(QString::fromLatin1(name));
        if (!item)
            raiseError(438, QStringLiteral("Kavrol"), QStringLiteral("Object doesn't support this property or method"));
        item->setEnabled(false);
    }
    MasterFrame->setEnabled(false);
    TransactionFrame->setEnabled(false);
    ReportFrame->setEnabled(false);
    tbMaster->setEnabled(false);
    tbReports->setEnabled(false);
    for (int i : {1, 3, 4, 5, 6}) tbTransaction->actions().at(i - 1)->setEnabled(false);
}

}  // namespace kavrol
