#include "core/SettingsFlags.h"

#include <QRegularExpression>

#include "core/Public_Dec.h"

namespace kavrol {

bool controlsFlag(const char* column) {
    const QString name = QString::fromLatin1(column);
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifier.match(name).hasMatch()) raiseDbError(QStringLiteral("No setting %1.").arg(name), -3265);
    Recordset rs = gConnection.OpenRecordset(QStringLiteral("SELECT %1 FROM CONTROLS").arg(name));
    if (rs.eof() || rs.Fields(0).isNull()) return false;
    return rs.Fields(0).toDouble() == 1.0;
}

}  // namespace kavrol
