#pragma once
// The code that opens the cash drawer, as the operator writes it in the common settings.
#include <QByteArray>
#include <QString>

namespace kavrol {

// The bytes a drawer code names: a code written as characters by number ("Chr$(27); Chr$(112); Chr$(0)",
// "Chr(27)", with quoted text between them if wanted: Chr$(27) & "p" & Chr$(0)) gives those characters;
// any other text goes out as it stands.
QByteArray cashDrawerBytes(const QString& code);

}  // namespace kavrol
