#pragma once
// Makes the data file refuse statements on a table, as a failing disk or a broken rule would, on either
// back end: the inserts (those whose new row meets the condition, written on NEW), or every delete.
#include <QString>

namespace kavrol::test {

void refuseInserts(const QString& table, const QString& condition = QString());
void refuseDeletes(const QString& table);

}  // namespace kavrol::test
