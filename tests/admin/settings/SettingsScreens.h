#pragma once
// What the settings screen tests share: the whole CONTROLS row as a map, the columns two rows differ
// in, and finding a screen's controls by name.
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <utility>

#include "support/Fixture.h"
#include "support/Rows.h"

namespace kavrol::test {

inline Row controlsRow() { return tableRow(QStringLiteral("CONTROLS")); }

inline QSet<QString> columnSet(const QStringList& columns) { return QSet<QString>(columns.begin(), columns.end()); }

template <class W>
W* child(QWidget* form, const QString& name) {
    W* w = form->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << "no control " << name.toStdString();
    return w;
}

}  // namespace kavrol::test
