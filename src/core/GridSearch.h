#pragma once
// The type-ahead list of the entry screens: while the operator types a reference or a name into a box,
// a three-column list (code hidden, reference, name) drops down under it with the best row highlighted;
// Up and Down move the highlight round. The calling screen owns the list (its grdIdSearch), decides
// when to call, and takes column 0 of the current row as the chosen record's code.
#include <QString>

#include "core/Database.h"

class QWidget;

namespace kavrol {

class GridView;

// Key codes of a KeyDown as the navigation takes them.
inline constexpr int kKeyCodeUp = 38;
inline constexpr int kKeyCodeDown = 40;

// Fills the list with the masters of a kind ("CUSTOMER", "SUPPLIER", "SALESMAN", "VATCATEGORY", "ITEM",
// "CASH", "ACCOUNT", "JOURNAL", "DOCTOR", "GODOWN", "SALES", "ORDERSALES"; compared exactly) whose
// reference starts with the typed text, or, when field is "NAME" (any case, blanks ignored), whose name
// matches it. Blank text hides the list. top and left are twips in the list's parent; the list goes to
// top + 100. salesType is used by SALES only, areaCode (0: every area) by CUSTOMER only.
void Grd_Search(GridView& grid, const QString& kind, const QString& field, const QString& text, int top, int left,
                short salesType, int areaCode);

// The list's layout: three columns, no heading row or column, columns 1 and 2 left-aligned.
void grdIdSearch_Align(GridView& grid, const QString& kind);

// Down and Up move the highlighted row one on, wrapping round at either end; other keys, a hidden list
// or an empty one leave it.
void Grd_SearchNavigate(int keyCode, GridView& grid);

// The statement and its values that Grd_Search runs; false when the kind has none (an unknown kind, or
// SALES or ORDERSALES by name).
bool gridSearchQuery(const QString& kind, const QString& field, const QString& text, short salesType, int areaCode,
                     QString& sql, Binds& binds);

// A hidden, empty list named grdIdSearch for a screen's type-ahead boxes; it never takes the focus, so
// the operator keeps typing in the box.
GridView* createIdSearchGrid(QWidget* parent);

}  // namespace kavrol
