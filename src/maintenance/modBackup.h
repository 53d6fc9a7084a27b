#pragma once
// Copies of the whole data file: the backup (a consistent copy of the live file, taken while it is in
// use) and the restore (a chosen backup put in place of the data file, never half copied).
#include <QDateTime>
#include <QString>

namespace kavrol {

// "ddMMyyyyHHmmss": two-digit day, month, four-digit year, hour 00-23, minute, second.
QString BackupStamp(const QDateTime& at);
// "Kavrol_" + stamp + ".Bak".
QString BackupFileName(const QDateTime& at);
// The program folder's backup folder: gAppPath + "/Backup".
QString BackupFolder();
// The path of the name in the folder; when a file of that name exists already, the name with "_2",
// "_3", ... before its extension, so that nothing is overwritten.
QString FreeBackupPath(const QString& folder, const QString& name);

// Writes a consistent copy of the data file that gConnection has open to target, replacing a file of
// that name only once the copy is complete. On a server the copy is the server's dump. The copy is
// written into a part-file beside the target, owner-only from the start; part-files that earlier copies
// left behind in that folder are removed first.
void backupDataFile(const QString& target);

// Why the file cannot be restored (empty when it can): it must be a whole data file of this system (it
// opens, holds every table and column that data files have had, and the settings row) and pass the
// integrity check (on a server: a dump of a company database, readable to its end). The text says what
// is wrong in the words shown to the user.
QString BackupDefect(const QString& path);
bool IsKavrolDataFile(const QString& path);

// Puts a copy of source in place of the data file (gDataFile; on a server, the dump in place of the
// company database, in one transaction). The shared connection must be closed. The data replaced is
// kept in the backup folder; returns its path (empty when there was none). On any failure the data is
// left as it was.
QString restoreDataFile(const QString& source);

}  // namespace kavrol
