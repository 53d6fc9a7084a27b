#include "support/RefusedStatements.h"

#include "core/Public_Dec.h"

namespace kavrol::test {

namespace {

void refuse(const QString& name, const QString& event, const QString& table, const QString& condition) {
    if (gConnection.isSQLite()) {
        gConnection.Execute(
            QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3%4 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(name, event, table, condition.isEmpty() ? QString() : QStringLiteral(" WHEN ") + condition));
        return;
    }
    gConnection.Execute(
        QStringLiteral("CREATE FUNCTION %1() RETURNS trigger AS 'BEGIN RAISE EXCEPTION ''refused''; END' "
                       "LANGUAGE plpgsql")
            .arg(name));
    gConnection.Execute(
        QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW%4 EXECUTE FUNCTION %1()")
            .arg(name, event, table, condition.isEmpty() ? QString() : QStringLiteral(" WHEN (") + condition + ")"));
}

}  // namespace

void refuseInserts(const QString& table, const QString& condition) {
    refuse(QStringLiteral("refuse_inserts_") + table.toLower(), QStringLiteral("INSERT"), table, condition);
}

void refuseDeletes(const QString& table) {
    refuse(QStringLiteral("refuse_deletes_") + table.toLower(), QStringLiteral("DELETE"), table, QString());
}

}  // namespace kavrol::test
