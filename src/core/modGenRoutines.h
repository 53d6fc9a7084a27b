#pragma once
// Closing a form and releasing a recordset, shared by every screen.
#include "core/Database.h"
#include "platform/FormBase.h"

namespace kavrol {

// Unloads the form; with confirm set it first asks "Are you sure to Exit ?" and keeps the form on No.
// The caller's reference is cleared when the form is unloaded.
void Terminate(bool confirm, KForm* form);
template <class FormT>
void Terminate(bool confirm, QPointer<FormT>& form) {
    Terminate(confirm, static_cast<KForm*>(form.data()));
    if (form && form->isUnloaded()) form = nullptr;
}

void Terminate_RecSet(Recordset& recordset);

// The key filter of numeric boxes: the digits, the point and Backspace (8) pass; any other key gives 0.
int Check_Numeric(int keyAscii);

}  // namespace kavrol
