#include "platform/TextViewer.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QStringDecoder>

#include "platform/RuntimeError.h"

namespace kavrol {

namespace {

TextViewerObserver& observer() {
    static TextViewerObserver current;
    return current;
}

}  // namespace

TextViewerObserver setTextViewerObserver(TextViewerObserver next) {
    TextViewerObserver previous = std::move(observer());
    observer() = std::move(next);
    return previous;
}

QWidget* showTextFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        raiseError(53, QStringLiteral("Kavrol"), QStringLiteral("File not found: ") + path);
    QStringDecoder decoder(QStringDecoder::Latin1);
    QString text = decoder.decode(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    auto* viewer = new QPlainTextEdit;
    viewer->setObjectName(QStringLiteral("TextViewer"));
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setReadOnly(true);
    viewer->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    viewer->setFont(font);
    viewer->setWindowTitle(QFileInfo(path).fileName());
    viewer->setPlainText(text);
    viewer->showMaximized();
    viewer->activateWindow();
    viewer->setFocus();
    if (observer()) observer()(path);
    return viewer;
}

}  // namespace kavrol
