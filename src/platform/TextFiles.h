#pragma once
// Text files opened under a file number, as print routines and exports write them: each line ends with
// CR LF and is written in the single-byte code page of text printers (a character it lacks becomes "?").
// Printer port names ("LPT1", "PRN", ...) open the device path configured for them.
#include <QString>

namespace kavrol {

// The lowest free file number (1 to 255).
int FreeFile();
// Creates the file, or empties it when it exists, for writing under the number.
void OpenForOutput(int fileNumber, const QString& path);
bool isFileOpen(int fileNumber);
// Writes the text and CR LF.
void PrintToFile(int fileNumber, const QString& text);
// Closes the file; raises a failure when what was written could not all be saved.
void CloseFile(int fileNumber);
// Closes every open file without raising.
void CloseAllFiles();

// Where a printer port writes (a device such as /dev/usb/lp0, or a file); an empty path forgets the port.
// A port without a path cannot be opened.
void setPortDevice(const QString& port, const QString& devicePath);
QString portDevice(const QString& port);
bool isPortName(const QString& path);

}  // namespace kavrol
