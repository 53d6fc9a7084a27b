#include "core/CashDrawer.h"

#include <QRegularExpression>

namespace kavrol {

QByteArray cashDrawerBytes(const QString& code) {
    // One character by number or one quoted text, then the separators the operator may put between them.
    static const QRegularExpression item(
        QStringLiteral(R"re(\G\s*(?:Chr\$?\s*\(\s*(\d{1,3})\s*\)|"([^"]*)")\s*[;,+&]?)re"),
        QRegularExpression::CaseInsensitiveOption);
    QByteArray bytes;
    qsizetype at = 0;
    while (at < code.size()) {
        const QRegularExpressionMatch m = item.match(code, at);
        if (!m.hasMatch() || m.capturedLength() == 0) break;
        if (m.capturedLength(1) > 0) {
            const int number = m.captured(1).toInt();
            if (number > 255) break;
            bytes += char(number);
        } else {
            bytes += m.captured(2).toLatin1();
        }
        at = m.capturedEnd();
    }
    const bool allNamed = at > 0 && code.mid(at).trimmed().isEmpty();
    return allNamed ? bytes : code.toLatin1();
}

}  // namespace kavrol
