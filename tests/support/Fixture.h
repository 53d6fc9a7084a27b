#pragma once
// Each test gets a fresh data file in a temporary folder, fresh run-time globals (as after start-up,
// before login: the built-in administrator, today's working date), an open shared connection and the
// message script.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "core/Public_Dec.h"
#include "support/MessageScript.h"
#include "support/QtPrinters.h"

namespace kavrol::test {

class KavrolTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Rows of a query on the shared connection.
    Recordset query(const QString& sql, const Binds& binds = {});
    // The first column of the first row (an invalid value when there is no row).
    QVariant scalar(const QString& sql, const Binds& binds = {});
    void exec(const QString& sql, const Binds& binds = {});
    // Takes over the next modal form: the handler runs with the form shown and must close it.
    void onModal(std::function<void(QWidget*)> handler);

    QString folder() const { return dir_->path(); }
    // Whether the tests run on a database server instead of the SQLite data file.
    static bool onServer();

    MessageScript messages;

  private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString serverDatabase_;
    std::deque<std::function<void(QWidget*)>> modals_;
};

}  // namespace kavrol::test
