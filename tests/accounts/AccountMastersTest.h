#pragma once
// What the account group and ledger account master tests share: the master fixture, a user other than the
// administrator, and a data file that refuses the inserts of a table.
#include "../masters/MasterTestSupport.h"

namespace kavrol::test {

class AccountMastersTest : public MasterFixture {
  protected:
    // A user who is no administrator, with every right on the screen.
    void logInAsGeneralUser(const QString& formName) {
        gUserCode = 7;
        gUserType = 2;
        exec(
            "INSERT INTO FORMRIGHTS (UserCode, FormName, DataSave, DataUpdate, DataDelete, DataPrint) "
            "VALUES (7, ?, 1, 1, 1, 0)",
            {formName});
    }
    void refuseInserts(const QString& table) {
        if (gConnection.isSQLite()) {
            exec(QString("CREATE TRIGGER keep_out BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                     .arg(table));
            return;
        }
        exec("CREATE FUNCTION keep_out() RETURNS trigger AS 'BEGIN RAISE EXCEPTION ''refused''; END' LANGUAGE plpgsql");
        exec(
            QString("CREATE TRIGGER keep_out BEFORE INSERT ON %1 FOR EACH ROW EXECUTE FUNCTION keep_out()").arg(table));
    }
    void group(int code, const QString& id, const QString& name, const QString& type = "A") {
        exec("INSERT INTO ACCGROUP (GrCode, GrName, GrID, GrType) VALUES (?, ?, ?, ?)", {code, name, id, type});
    }
    void account(int code, const QString& ref, const QString& name, int group, int mlCo = 0) {
        exec(
            "INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, AcSlYn, AcMlCo, AcOpBl, AcDrCr, NaOpBl, GrCode) "
            "VALUES (?, ?, ?, 0, ?, 0, 'D', 0, ?)",
            {code, name, ref, mlCo, group});
    }
};

}  // namespace kavrol::test
