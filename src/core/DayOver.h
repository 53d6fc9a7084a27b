#pragma once
// With a daily closing in use, documents may be saved, changed or deleted only on the one open business
// day: the day after the last day closed (CODINGTRANS.DayOver).
#include <QDate>

namespace kavrol {

// True when a document of that date may be saved, changed or deleted; tells the user why not.
bool ChkDayOver(const QDate& date);

}  // namespace kavrol
