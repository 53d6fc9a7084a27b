#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "admin/frmPassword.h"
#include "admin/frmUser.h"
#include "support/UsersFixture.h"

namespace kavrol::test {
namespace {

class ClearPasswordTest : public UsersTest {
  protected:
    void createUser(const QString& login, const QString& name, const QString& password) {
        auto* form = open<frmUser>();
        QLineEdit* l = child(form, "txtLoginName");
        type(l, login);
        press(l, Qt::Key_Tab);
        type(child(form, "txtUserName"), name);
        type(child(form, "txtPassword"), password);
        type(child(form, "txtReTypePwd"), password);
        messages.expect("User Information updated Successfully !");
        press(child(form, "txtReTypePwd"), Qt::Key_F10);
        form->Unload();
    }
    // Every byte of the data file and its journal (SQLite); nothing for a database server.
    QByteArray dataFileBytes() {
        QByteArray all;
        if (gConnection.driverName() != QLatin1String("QSQLITE")) return all;
        const QFileInfo file(gDataFile);
        for (const QFileInfo& f : file.dir().entryInfoList({file.fileName() + "*"}, QDir::Files)) {
            QFile in(f.absoluteFilePath());
            EXPECT_TRUE(in.open(QIODevice::ReadOnly));
            all += in.readAll();
        }
        return all;
    }
    // Every value of every table, as text.
    QStringList allStoredValues() {
        QStringList values;
        static const QRegularExpression table(QStringLiteral("CREATE TABLE (\\w+)"));
        for (auto it = table.globalMatch(schemaText()); it.hasNext();) {
            Recordset rs = query("SELECT * FROM " + it.next().captured(1));
            for (; !rs.eof(); rs.MoveNext())
                for (int i = 0; i < rs.FieldCount(); ++i) values << rs.Fields(i).text();
        }
        return values;
    }
};

TEST_F(ClearPasswordTest, NoPasswordReachesTheDataFileInClear) {
    const QStringList passwords = {"Kestrel-Admin-7731", "Quokka-Clerk-4408", "Marmot-Cashier-9152",
                                   "Pangolin-Changed-2267"};
    createUser("admin", "Administrator", passwords[0]);
    createUser("clerk", "Clerk", passwords[1]);
    createUser("cashier", "Cashier", passwords[2]);

    gUserCode = 100003;
    auto* change = open<frmPassword>();
    QLineEdit* oldPass = child(change, "txtOldPass");
    type(oldPass, passwords[2]);
    press(oldPass, Qt::Key_Return);
    type(child(change, "txtNewPass"), passwords[3]);
    messages.expect("Login Password Successfully Changed!!");
    press(child(change, "txtNewPass"), Qt::Key_F10);

    Recordset rs = query("SELECT UserCode, LogInPass FROM USERRIGHTS ORDER BY UserCode");
    ASSERT_EQ(rs.RecordCount(), 3);
    const QString expected[] = {passwords[0], passwords[1], passwords[3]};
    for (int i = 0; !rs.eof(); rs.MoveNext(), ++i) {
        const QString stored = rs["LogInPass"].toString();
        EXPECT_TRUE(isPasswordHash(stored)) << rs["UserCode"].toInt();
        EXPECT_TRUE(verifyPassword(stored, expected[i])) << rs["UserCode"].toInt();
    }

    const QStringList values = allStoredValues();
    EXPECT_TRUE(values.contains("Cashier"));  // the scan sees what is stored in clear
    for (const QString& p : passwords)
        for (const QString& v : values) EXPECT_FALSE(v.contains(p)) << p.toStdString();

    const QByteArray bytes = dataFileBytes();
    if (gConnection.driverName() == QLatin1String("QSQLITE")) {
        EXPECT_TRUE(bytes.contains("Cashier"));
    }
    for (const QString& p : passwords) EXPECT_FALSE(bytes.contains(p.toUtf8())) << p.toStdString();
}

}  // namespace
}  // namespace kavrol::test
