#include "core/picklists/frmItemNotes.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Controls.h"

namespace kavrol {

frmItemNotes::frmItemNotes(QWidget* parent) : KForm(QStringLiteral("frmItemNotes"), parent) {
    setCaption(QStringLiteral("Notes about the Item"));
    txtItemNotes = new QPlainTextEdit(this);
    txtItemNotes->setObjectName(QStringLiteral("txtItemNotes"));
    btnOk = commandButton(this, "btnOk", "&Ok");
    btnOk->setToolTip(QStringLiteral("Click here to Save/Update"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtItemNotes);
    layout->addWidget(btnOk, 0, Qt::AlignRight);
    resize(420, 220);
    connect(txtItemNotes, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = txtItemNotes->toPlainText();
        if (text.size() <= kMaxLength) return;
        const QSignalBlocker block(txtItemNotes);
        txtItemNotes->setPlainText(text.left(kMaxLength));
        txtItemNotes->moveCursor(QTextCursor::End);
    });
    connect(btnOk, &QPushButton::clicked, this, [this] {
        handle("btnOk_Click", [&] {
            accepted_ = true;
            hide();
        });
    });
}

bool EditItemNotes(QString& note, bool trim) {
    QPointer<frmItemNotes> dialog = new frmItemNotes;
    dialog->txtItemNotes->setPlainText(trim ? note.trimmed() : note);
    dialog->ShowModal();
    if (!dialog || dialog->isUnloaded() || !dialog->accepted()) return false;
    const QString text = dialog->txtItemNotes->toPlainText();
    note = trim ? text.trimmed() : text;
    dialog->Unload();
    return true;
}

}  // namespace kavrol
