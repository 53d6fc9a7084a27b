#pragma once
// Printed output compared with committed golden files.
#include <QByteArray>
#include <QString>

namespace kavrol::test {

// Bytes as readable text: CR LF as a line end, other control bytes as <n>.
QString escaped(const QByteArray& bytes);
// Compares the text with the committed golden file tests/data/printing/<name> (KAVROL_UPDATE_GOLDEN=1
// writes it instead).
void expectGolden(const QString& name, const QString& text);

}  // namespace kavrol::test
