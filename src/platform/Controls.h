#pragma once
// The named controls the screens are built of. Each control carries the name the screen knows it by as
// its object name, by which code and tests find it; an empty tool tip sets none.
#include <QAnyStringView>
#include <QString>
#include <QStyle>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace kavrol {

class MultiLineBox;

// The keys a number box takes: the digits, the point and Backspace (8) pass; any other key gives 0.
int numericKey(int keyAscii);

// A one-line text box. A maxLength above 0 is its typing limit: the user types, pastes or inserts no more,
// while a value put in by code shows whole (see TypingLimit.h).
QLineEdit* textBox(QWidget* parent, QAnyStringView name, int maxLength = 0, const QString& toolTip = {});
// A text box for a number: its form lets only the keys of numericKey through. The parent must be (or lie
// on) a form.
QLineEdit* numberBox(QWidget* parent, QAnyStringView name, int maxLength = 0, const QString& toolTip = {});
// A number box that shows its figure right-aligned, as amounts, rates and quantities show.
QLineEdit* amountBox(QWidget* parent, QAnyStringView name, int maxLength = 0, const QString& toolTip = {});
// A multi-line text box whose typing and pasting stop at maxLength.
MultiLineBox* multiLineBox(QWidget* parent, QAnyStringView name, int maxLength);

QCheckBox* checkBox(QWidget* parent, QAnyStringView name, const QString& caption, const QString& toolTip = {});
QRadioButton* optionButton(QWidget* parent, QAnyStringView name, const QString& caption, const QString& toolTip = {});
// A date box showing dd/MM/yyyy, with a calendar to drop down.
QDateEdit* dateBox(QWidget* parent, QAnyStringView name);
QComboBox* comboBox(QWidget* parent, QAnyStringView name);

// A push button. Enter on it presses it through its form's key handling, not as a dialog's default button.
QPushButton* commandButton(QWidget* parent, QAnyStringView name, const QString& caption, const QString& toolTip = {});
// A small picture button beside a box (search, clear, add) showing one of the style's standard icons. It
// keeps the platform's focus policy; screens set their own.
QToolButton* toolButton(QWidget* parent, QAnyStringView name, QStyle::StandardPixmap icon, const QString& toolTip = {});

// A caption; most captions need no name.
QLabel* textLabel(QWidget* parent, const QString& caption, QAnyStringView name = {});
// A frame with a caption on its border (none when the caption is empty).
QGroupBox* frameBox(QWidget* parent, QAnyStringView name, const QString& caption = {});

}  // namespace kavrol
