#pragma once
// Data access: connections to the data file, recordsets read into memory, and the transaction of a
// document save. Every statement binds its values ("?" placeholders); SQL text never carries user input.
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

#include "core/Err.h"

class QSqlDatabase;

namespace kavrol {

using Binds = QVariantList;

// One column value of the current row.
class Field {
  public:
    Field(QString name, QVariant value) : name_(std::move(name)), value_(std::move(value)) {}
    const QString& Name() const { return name_; }
    const QVariant& Value() const { return value_; }
    bool isNull() const;
    // Conversions that refuse a Null ("Invalid use of Null") and text that is no number ("Type mismatch").
    int toInt() const;
    double toDouble() const;
    QString toString() const;
    QDate toDate() const;
    // The value as text, Null giving empty text.
    QString text() const;

  private:
    QString name_;
    QVariant value_;
};

// The rows of a query, read into memory, with a current row.
class Recordset {
  public:
    Recordset() = default;
    Recordset(QStringList names, QVector<QVector<QVariant>> rows);

    bool isOpen() const { return open_; }
    void Close();
    int RecordCount() const { return rows_.size(); }
    bool eof() const { return !open_ || pos_ >= rows_.size(); }
    bool bof() const { return !open_ || pos_ < 0 || rows_.isEmpty(); }
    void MoveFirst() { pos_ = 0; }
    void MoveLast() { pos_ = rows_.size() - 1; }
    void MoveNext();
    void MovePrevious();
    int AbsolutePosition() const { return pos_ + 1; }
    void setAbsolutePosition(int position);

    int FieldCount() const { return names_.size(); }
    QString FieldName(int i) const;
    int fieldIndex(const QString& name) const;  // -1 when absent; names are matched without case
    Field Fields(int i) const;
    Field Fields(const QString& name) const;
    Field operator[](int i) const { return Fields(i); }
    Field operator[](const QString& name) const { return Fields(name); }
    Field operator[](const char* name) const { return Fields(QString::fromLatin1(name)); }

    // The rows from the current one to the end as clipboard text (a tab between columns, a carriage
    // return after each row, Null as empty text); leaves the recordset at its end.
    QString GetString();

  private:
    void requireRow() const;
    bool open_ = false;
    QStringList names_;
    QVector<QVector<QVariant>> rows_;
    int pos_ = 0;
};

// The driver and the data file or server that a connection string names:
// "DRIVER=QSQLITE;DATABASE=/path/Kavrol.db" or "DRIVER=QPSQL;HOST=...;PORT=...;DATABASE=...".
struct ConnectionSpec {
    QString driver;
    QString database;
    QString host;
    int port = 0;
    QString options;
    static ConnectionSpec parse(const QString& connectionString);
    QString toString() const;
};

class Connection {
  public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Open(const QString& connectionString, const QString& user, const QString& password);
    void Close();
    bool isOpen() const;
    const QString& name() const { return name_; }
    QString driverName() const;
    bool isSQLite() const;
    // What a SELECT inside a transaction appends to lock the rows it reads (the SQLite transaction
    // already holds the write lock).
    QString forUpdate() const;

    Recordset OpenRecordset(const QString& sql, const Binds& binds = {}) const;
    // Runs one statement that returns no rows; returns the number of rows it touched.
    int Execute(const QString& sql, const Binds& binds = {}) const;

    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    bool inTransaction() const { return transactionDepth_ > 0; }
    // Called after the outermost transaction ends, committed or not.
    void setTransactionEndHook(std::function<void()> hook) { transactionEndHook_ = std::move(hook); }

    // The schema as the driver sees it (names compared without case). It is learnt once per connection
    // and learnt again after a schema change made through Execute, or a rollback of one.
    bool hasTable(const QString& table) const;
    bool hasColumn(const QString& table, const QString& column) const;
    bool isNumericColumn(const QString& table, const QString& column) const;

    // The statements sent through this connection (reads of the schema included), to count what a routine costs.
    int statementCount() const { return statements_; }

  private:
    struct Catalogue;
    QSqlDatabase db() const;
    void requireOpen() const;
    // The tables are learnt at the first question, a table's columns (upper-cased name to type) at the
    // first question about them; null when there is no such table.
    void learnTables() const;
    const QHash<QString, int>* catalogueColumns(const QString& table) const;
    void forgetSchema() const;
    QString name_;
    bool added_ = false;
    int transactionDepth_ = 0;
    bool rollbackOnly_ = false;
    mutable bool schemaChangedInTransaction_ = false;
    mutable int statements_ = 0;
    mutable std::unique_ptr<Catalogue> catalogue_;
    std::function<void()> transactionEndHook_;
};

// The transaction of one document save: all of it lands or none of it does. Saves nested inside
// another save join the outer transaction. Not committed when it goes out of scope: rolled back.
class DbTransaction {
  public:
    explicit DbTransaction(Connection& connection);
    ~DbTransaction();
    void commit();

  private:
    Connection& connection_;
    bool done_ = false;
};

// Makes a new data file from the schema built into the program, readable by its owner only.
// Refuses to touch a file that exists.
void CreateDataFile(const QString& path);
// Makes a new company database on a database server (named by the connection string) with every
// table and the rows a new data file ships with. The database must not exist yet.
void CreateServerDatabase(const QString& connectionString, const QString& user, const QString& password);
// Why the open data file cannot be written (empty when it can): a write of no rows, rolled back at once.
// A file that another counter is writing to at that moment counts as writable.
QString writeRefusal(Connection& connection);
// The schema text built into the program.
QString schemaText();
QStringList schemaStatements();

[[noreturn]] void raiseDbError(const QString& description, long number = -1);

}  // namespace kavrol
