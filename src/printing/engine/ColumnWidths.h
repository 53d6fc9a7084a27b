#pragma once
// The line width of the text prints that have no column layout of their own (the receipt or payment voucher
// and the list of a party's open bills): the bill columns switched on in the settings, with their widths and
// the gap between them, as the login loaded them.
namespace kavrol {

// The sum of the widths of the switched-on bill columns; 0 after a sum beyond 32767 (logged).
short Get_Pagewidth();
// The gap between columns (CONTROLS.SpaceBetweenColumns) once per switched-on bill column; 0 after a sum
// beyond 32767 (logged).
short Get_TotSpacewidth();

}  // namespace kavrol
