#include "support/DocumentPickList.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

#include "core/picklists/frmSearchVar.h"

namespace kavrol::test {

std::function<void(QWidget*)> choosingDocument(const QString& number, QStringList& listed) {
    return [number, &listed](QWidget* w) {
        auto* list = qobject_cast<frmSearchVar*>(w);
        ASSERT_NE(list, nullptr);
        listed.clear();
        for (int i = 0; i < list->lstSearch->count(); ++i)
            listed << list->lstSearch->item(i)->data(Qt::UserRole).toString();
        if (number.isEmpty()) {
            list->cmdCancel->click();
            return;
        }
        list->lstSearch->setCurrentRow(int(listed.indexOf(number)));
        list->cmdOk->click();
    };
}

}  // namespace kavrol::test
