#pragma once
// What the account group and ledger account master tests share: the master fixture and a user other than
// the administrator.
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
