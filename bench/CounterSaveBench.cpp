// Saves per second at the billing counters: new customers, and bill headers numbered from the sales
// series, with 1, 2, 4 and 8 counters saving at once, on a fresh SQLite data file and on a fresh PostgreSQL
// database. Each counter is a thread with its own shared connection, as each counter program has its own.
// The server is the one tools/with-postgres.sh starts (KAVROL_TEST_PG_HOST); without it the server
// benchmarks are skipped. The generated shop is not used.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <atomic>
#include <memory>

#include "BenchData.h"
#include "core/Public_Dec.h"
#include "core/TaxBasis.h"
#include "core/numbering/DocNumbers.h"
#include "core/users/UserRights.h"
#include "masters/PartyStore.h"
#include "masters/frmCustomer.h"
#include "platform/MsgBox.h"

namespace kavrol::bench {
namespace {

constexpr int kOperatorCode = 7;  // a counter's operator with the customer screen's rights
// A state the data file ships with.
constexpr int kStateCode = 1;

struct Database {
    QString connectionString;
    QString user;
};

// The fresh company database of one back end, made on first use and kept for the whole run.
const Database* saveDatabase(bool server) {
    static std::unique_ptr<QTemporaryDir> folder;
    static std::unique_ptr<Database> made[2];
    std::unique_ptr<Database>& db = made[server ? 1 : 0];
    if (db) return db.get();
    db = std::make_unique<Database>();
    if (server) {
        const QString host = qEnvironmentVariable("KAVROL_TEST_PG_HOST");
        if (host.isEmpty()) {
            db.reset();
            return nullptr;
        }
        db->user = qEnvironmentVariable("KAVROL_TEST_PG_USER", QStringLiteral("kavrol"));
        const QString name = QStringLiteral("kavrol_bench_%1").arg(QCoreApplication::applicationPid());
        Connection admin;
        admin.Open(ConnectionSpec{QStringLiteral("QPSQL"), QStringLiteral("postgres"), host, 0, {}}.toString(),
                   db->user, {});
        admin.Execute(
            QStringLiteral("CREATE DATABASE %1 TEMPLATE %2")
                .arg(name, qEnvironmentVariable("KAVROL_TEST_PG_TEMPLATE", QStringLiteral("kavrol_template"))));
        admin.Close();
        db->connectionString = ConnectionSpec{QStringLiteral("QPSQL"), name, host, 0, {}}.toString();
    } else {
        folder = std::make_unique<QTemporaryDir>();
        const QString path = folder->filePath(QStringLiteral("Kavrol.db"));
        CreateDataFile(path);
        db->connectionString = ConnectionSpec{QStringLiteral("QSQLITE"), path, {}, 0, {}}.toString();
    }
    Connection c;
    c.Open(db->connectionString, db->user, {});
    c.Execute(QStringLiteral("UPDATE COMPANY SET StateCode = ?"), {kStateCode});
    c.Execute(QStringLiteral("INSERT INTO FORMRIGHTS (UserCode, FormName, DataSave, DataUpdate, DataDelete, "
                             "DataPrint) VALUES (?, 'frmCustomer', 1, 1, 1, 0)"),
              {kOperatorCode});
    c.Execute(QStringLiteral("UPDATE CODINGTRANS SET Sales = 0, SalesPrefix = 'B', SalesFormatDigits = 0"));
    c.Close();
    return db.get();
}

// Any message at all is a failure, except the one a screen's save answers with.
class Messages : public MessageHandler {
  public:
    int message(const MessageCall& call) override {
        if (call.prompt != expected_) unexpected_.fetch_add(1);
        return vbOK;
    }
    QString input(const InputCall&) override {
        unexpected_.fetch_add(1);
        return {};
    }
    void expect(const QString& prompt) { expected_ = prompt; }
    int unexpected() const { return unexpected_.load(); }

  private:
    QString expected_;
    std::atomic<int> unexpected_{0};
};

struct Saved {
    QString connectionString, user, password;
    int userCode;
    short userType;
    MessageHandler* messages;
};
Saved gSaved;
Messages gMessages;
std::atomic<int> gRun{0};

// Before each run (on the main thread): the globals point at the benchmark's database, the operator is
// logged in, and the main thread's connection is released for the run's counter on this thread.
void pointAtSaveDatabase(const benchmark::State& state) {
    gSaved = {gConnectionString, gDbUser, gDbPassword, gUserCode, gUserType, setMessageHandler(&gMessages)};
    gMessages.expect({});
    gConnection.Close();
    if (const Database* db = saveDatabase(state.range(0) != 0)) {
        gConnectionString = db->connectionString;
        gDbUser = db->user;
        gDbPassword.clear();
    } else {
        gConnectionString.clear();
    }
    gUserCode = kOperatorCode;
    gUserType = 2;
    ++gRun;
}

void backToTheShop(const benchmark::State&) {
    gConnection.Close();
    gConnectionString = gSaved.connectionString;
    gDbUser = gSaved.user;
    gDbPassword = gSaved.password;
    gUserCode = gSaved.userCode;
    gUserType = gSaved.userType;
    setMessageHandler(gSaved.messages);
    gConnection.Open(gConnectionString, gDbUser, gDbPassword);
}

// Opens this counter's connection; false (and the run skipped) when there is no such database.
bool openCounter(benchmark::State& state) {
    if (gConnectionString.isEmpty()) {
        state.SkipWithError("no database server (run under tools/with-postgres.sh)");
        return false;
    }
    gConnection.Open(gConnectionString, gDbUser, gDbPassword);
    return true;
}

void reportSaves(benchmark::State& state, int failures, int errorsBefore) {
    state.counters["saves/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    if (failures > 0) state.SkipWithError("a save failed");
    if (state.thread_index() == 0 && (errorLogRows() != errorsBefore || gMessages.unexpected() > 0))
        state.SkipWithError("a save logged a failure or showed a message");
}

// The customer screen's save of a new customer (frmCustomer::btnSave_Click), in its order, without the
// screen's boxes: the rights and the state box's check, the customer store's save (the ID among the suppliers'
// accounts, the code with the customer and account rows in one transaction), then the cleared screen showing
// the company's state again.
bool saveCustomer(const QString& ref) {
    if (!Check_UserRights(QStringLiteral("frmCustomer"), kRightSave)) return false;
    if (!GetData(QStringLiteral("StateMASTER"), QStringLiteral("StateCode"), kStateCode, QString())) return false;
    CustomerRecord customer;
    customer.reference = ref;
    customer.name = QStringLiteral("CUSTOMER ") + ref;
    customer.stateCode = kStateCode;
    customer.openingBalance = 0.0;
    customer.openingAsOn = gWorkingDate;
    if (CustomerStore().save(customer, true) != PartySave::Saved) return false;
    return GetData(QStringLiteral("StateMASTER"), QStringLiteral("StateCode"), Get_CoStateCode(), QString());
}

// Args: server (0 the SQLite file, 1 PostgreSQL); threads: the counters.
void BM_CustomerSave(benchmark::State& state) {
    if (!openCounter(state)) return;
    const int errors = state.thread_index() == 0 ? errorLogRows() : 0;
    const QString prefix = QStringLiteral("R%1T%2N").arg(gRun.load()).arg(state.thread_index());
    int failures = 0, n = 0;
    for (auto _ : state)
        if (!saveCustomer(prefix + QString::number(++n))) ++failures;
    reportSaves(state, failures, errors);
    gConnection.Close();
}
BENCHMARK(BM_CustomerSave)
    ->ArgName("server")
    ->Arg(0)
    ->Arg(1)
    ->ThreadRange(1, 8)
    ->UseRealTime()
    ->Setup(pointAtSaveDatabase)
    ->Teardown(backToTheShop)
    ->Unit(benchmark::kMillisecond);

// The same save on the customer screen itself (one counter: screens live on the main thread only).
void BM_CustomerScreenSave(benchmark::State& state) {
    if (!openCounter(state)) return;
    const int errors = errorLogRows();
    gMessages.expect(QStringLiteral("Customer information Added"));
    int failures = 0, n = 0;
    {
        auto* screen = new frmCustomer;
        screen->show();
        QApplication::setActiveWindow(screen);
        QApplication::processEvents();
        const QString prefix = QStringLiteral("S%1N").arg(gRun.load());
        for (auto _ : state) {
            screen->txtRefName->setText(prefix + QString::number(++n));
            screen->txtName->setText(QStringLiteral("SCREEN CUSTOMER"));
            screen->btnSave->click();
            // A stored customer leaves the screen cleared for the next one.
            if (!screen->txtRefName->text().isEmpty() || gNewRefName != prefix + QString::number(n)) ++failures;
        }
        delete screen;
    }
    reportSaves(state, failures, errors);
    gConnection.Close();
}
BENCHMARK(BM_CustomerScreenSave)
    ->ArgName("server")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Setup(pointAtSaveDatabase)
    ->Teardown(backToTheShop)
    ->Unit(benchmark::kMillisecond);

// A bill's header row numbered from the sales series (Gen_Code), number and row in one transaction, as a
// document save takes them.
void BM_NumberedHeaderSave(benchmark::State& state) {
    if (!openCounter(state)) return;
    const int errors = state.thread_index() == 0 ? errorLogRows() : 0;
    const int counter = state.thread_index() + 1;
    int failures = 0;
    for (auto _ : state) {
        try {
            DbTransaction save(gConnection);
            const QString number = Gen_Code(QStringLiteral("Sales"), QStringLiteral("CODINGTRANS"), true);
            if (number.isEmpty()) raiseDbError(QStringLiteral("No bill number"));
            gConnection.Execute(
                QStringLiteral("INSERT INTO SALES (SalesNo, SortSalesNo, Counter, SalesDate) VALUES (?, ?, ?, ?)"),
                {number, number.mid(1).toLongLong(), counter, gWorkingDate});
            save.commit();
        } catch (...) {
            ++failures;
        }
    }
    reportSaves(state, failures, errors);
    gConnection.Close();
}
BENCHMARK(BM_NumberedHeaderSave)
    ->ArgName("server")
    ->Arg(0)
    ->Arg(1)
    ->ThreadRange(1, 8)
    ->UseRealTime()
    ->Setup(pointAtSaveDatabase)
    ->Teardown(backToTheShop)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrol::bench
