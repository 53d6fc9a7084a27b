#pragma once
// The program's read-only text viewer: a window of its own, not modal, showing a text file (print
// previews) in a fixed-pitch font, opened maximized with the focus. It stands where other systems start
// Notepad on the file.
#include <QString>
#include <functional>

class QWidget;

namespace kavrol {

// Called with the file's path each time a viewer opens (tests watch the opening); nullptr: nobody
// watches. Returns the previous observer.
using TextViewerObserver = std::function<void(const QString& path)>;
TextViewerObserver setTextViewerObserver(TextViewerObserver observer);

// Opens a viewer on the file, read as single-byte text. Raises a RuntimeError when the file cannot be
// read. The window deletes itself when closed.
QWidget* showTextFile(const QString& path);

}  // namespace kavrol
