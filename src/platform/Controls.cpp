#include "platform/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "platform/FormBase.h"
#include "platform/TypingLimit.h"

namespace kavrol {

namespace {

template <class W>
W* named(W* widget, QAnyStringView name, const QString& toolTip = {}) {
    widget->setObjectName(name);
    if (!toolTip.isEmpty()) widget->setToolTip(toolTip);
    return widget;
}

KForm* formOf(QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (auto* form = qobject_cast<KForm*>(widget)) return form;
    return nullptr;
}

}  // namespace

int numericKey(int keyAscii) {
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.' || keyAscii == 8) return keyAscii;
    return 0;
}

QLineEdit* textBox(QWidget* parent, QAnyStringView name, int maxLength, const QString& toolTip) {
    auto* box = named(new QLineEdit(parent), name, toolTip);
    if (maxLength > 0) setTypingLimit(box, maxLength);
    return box;
}

QLineEdit* numberBox(QWidget* parent, QAnyStringView name, int maxLength, const QString& toolTip) {
    KForm* form = formOf(parent);
    if (!form)
        raiseError(kErrInvalidProcedureCall, QStringLiteral("Kavrol"),
                   QStringLiteral("The number box %1 is not on a form").arg(name.toString()));
    QLineEdit* box = textBox(parent, name, maxLength, toolTip);
    form->setKeyFilter(box, numericKey);
    return box;
}

QLineEdit* amountBox(QWidget* parent, QAnyStringView name, int maxLength, const QString& toolTip) {
    QLineEdit* box = numberBox(parent, name, maxLength, toolTip);
    box->setAlignment(Qt::AlignRight);
    return box;
}

MultiLineBox* multiLineBox(QWidget* parent, QAnyStringView name, int maxLength) {
    return named(new MultiLineBox(maxLength, parent), name);
}

QCheckBox* checkBox(QWidget* parent, QAnyStringView name, const QString& caption, const QString& toolTip) {
    return named(new QCheckBox(caption, parent), name, toolTip);
}

QRadioButton* optionButton(QWidget* parent, QAnyStringView name, const QString& caption, const QString& toolTip) {
    return named(new QRadioButton(caption, parent), name, toolTip);
}

QDateEdit* dateBox(QWidget* parent, QAnyStringView name) {
    auto* box = named(new QDateEdit(parent), name);
    box->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    box->setCalendarPopup(true);
    return box;
}

QComboBox* comboBox(QWidget* parent, QAnyStringView name) { return named(new QComboBox(parent), name); }

QPushButton* commandButton(QWidget* parent, QAnyStringView name, const QString& caption, const QString& toolTip) {
    auto* button = named(new QPushButton(caption, parent), name, toolTip);
    button->setAutoDefault(false);
    return button;
}

QToolButton* toolButton(QWidget* parent, QAnyStringView name, QStyle::StandardPixmap icon, const QString& toolTip) {
    auto* button = named(new QToolButton(parent), name, toolTip);
    button->setIcon(button->style()->standardIcon(icon));
    return button;
}

QLabel* textLabel(QWidget* parent, const QString& caption, QAnyStringView name) {
    auto* label = new QLabel(caption, parent);
    if (!name.isEmpty()) label->setObjectName(name);
    return label;
}

QGroupBox* frameBox(QWidget* parent, QAnyStringView name, const QString& caption) {
    return named(new QGroupBox(caption, parent), name);
}

}  // namespace kavrol
