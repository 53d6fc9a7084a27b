#include "core/modGenRoutines.h"

#include "platform/Controls.h"

namespace kavrol {

void Terminate(bool confirm, KForm* form) {
    guarded("modGenRoutines", "Terminate", [&] {
        if (!form)
            raiseError(91, QStringLiteral("Kavrol"), QStringLiteral("Object variable or With block variable not set"));
        form->terminate(confirm);
    });
}

void Terminate_RecSet(Recordset& recordset) {
    guarded("modGenRoutines", "Terminate_RecSet", [&] {
        if (recordset.isOpen()) recordset.Close();
        recordset = Recordset();
    });
}

int Check_Numeric(int keyAscii) { return numericKey(keyAscii); }

}  // namespace kavrol
