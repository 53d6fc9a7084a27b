#pragma once
// Pieces of the screens that keep ledger accounts with their address and contact boxes (the customer, the
// supplier and the general account screens): the status bar with the keys and the time, a captioned line
// of boxes on the screen's grid, and Enter walking the screen's own order of fields.
#include <QList>
#include <initializer_list>
#include <utility>

class QGridLayout;
class QStatusBar;
class QWidget;

namespace kavrol {

// "F1 - Help", "F2 - Search", "F3 - New", "F4 - Exit", "F10 - Save" and the time.
QStatusBar* accountStatusBar(QWidget* parent);
// One line of the grid: a caption (none: nullptr) and the widgets with their stretch.
void addBoxLine(QWidget* form, QGridLayout* grid, int& row, const char* caption,
                std::initializer_list<std::pair<QWidget*, int>> widgets);
// Moves the focus from the field to the next one of the chain that can take it (selecting its text when
// asked); a field outside the chain moves on as Tab does.
void moveAlongChain(const QList<QWidget*>& chain, QWidget* form, QWidget* from, bool selectText);

}  // namespace kavrol
