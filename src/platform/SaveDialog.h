#pragma once
// The "Save As" dialog of the screens, with filters written as "Excel File|*.xlsx|HTML File|*.htm"
// (a description and its pattern, in pairs). Everything goes through one hook so that tests can give
// the file name a user would choose.
#include <QString>
#include <functional>

namespace kavrol {

struct SaveDialogRequest {
    QString title;
    QString fileName;     // the name offered
    QString filter;       // "Description|*.ext|Description|*.ext"
    int filterIndex = 1;  // the filter offered first, from 1
};

struct SaveDialogResult {
    QString fileName;     // empty when the user cancelled
    int filterIndex = 0;  // the filter chosen, from 1
    bool cancelled() const { return fileName.isEmpty(); }
};

using SaveDialogHook = std::function<SaveDialogResult(const SaveDialogRequest&)>;

// Installs a stand-in for the dialog (tests); an empty hook restores the real dialog.
void setSaveDialogHook(SaveDialogHook hook);
SaveDialogResult ShowSave(const SaveDialogRequest& request);

}  // namespace kavrol
