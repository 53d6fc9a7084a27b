#pragma once
// The document-number pick-list (frmSearchVar) answered as the operator answers it.
#include <QStringList>
#include <functional>

class QWidget;

namespace kavrol::test {

// A handler for KavrolTest::onModal: notes the numbers the list offers into listed and chooses the number
// (an empty number cancels).
std::function<void(QWidget*)> choosingDocument(const QString& number, QStringList& listed);

}  // namespace kavrol::test
