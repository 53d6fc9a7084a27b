#pragma once
// The file dialog of the screens (open and save), with a filter written as the screens give it:
// "Backup File|*.Bak" or "Excel File|*.xls|HTML File|*.htm". Tests install a handler that answers.
#include <QString>

namespace kavrol {

struct FileDialogCall {
    bool save = false;
    QString filter;    // as the screens write it
    QString initDir;   // the folder the dialog starts in
    QString fileName;  // the proposed name
};

class FileDialogHandler {
  public:
    virtual ~FileDialogHandler() = default;
    // Returns the chosen full path, or empty text when the user cancelled.
    virtual QString choose(const FileDialogCall& call) = 0;
};

FileDialogHandler* setFileDialogHandler(FileDialogHandler* handler);

// Returns the chosen full path; empty when cancelled.
QString ShowSave(const QString& filter, const QString& initDir = QString(), const QString& fileName = QString());
QString ShowOpen(const QString& filter, const QString& initDir = QString(), const QString& fileName = QString());

// "Backup File|*.Bak" -> "Backup File (*.Bak)", for the real dialog.
QString qtFilter(const QString& filter);

}  // namespace kavrol
