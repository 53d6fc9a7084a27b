#include "platform/CommonDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace kavrol {
namespace {
FileDialogHandler* gFileDialogHandler = nullptr;

QString choose(const FileDialogCall& call) {
    if (gFileDialogHandler) return gFileDialogHandler->choose(call);
    QString start = call.initDir;
    if (!call.fileName.isEmpty()) start = QDir(call.initDir).filePath(call.fileName);
    const QString filter = qtFilter(call.filter);
    // The screens ask their own question before replacing a file.
    if (call.save)
        return QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), start, filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), start, filter);
}
}  // namespace

FileDialogHandler* setFileDialogHandler(FileDialogHandler* handler) {
    auto* previous = gFileDialogHandler;
    gFileDialogHandler = handler;
    return previous;
}

QString qtFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << QStringLiteral("%1 (%2)").arg(parts[i],
                                             QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')));
    return out.join(QStringLiteral(";;"));
}

QString ShowSave(const QString& filter, const QString& initDir, const QString& fileName) {
    return choose({true, filter, initDir, fileName});
}

QString ShowOpen(const QString& filter, const QString& initDir, const QString& fileName) {
    return choose({false, filter, initDir, fileName});
}

}  // namespace kavrol
