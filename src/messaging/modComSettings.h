#pragma once
// The readers of the one COMSETTINGS row: the serial port of the GSM phone (and of the quick bill's weighing
// scale), its line settings and the six mobile numbers the day-end screens send to. Each call reads the row
// afresh; a failure is logged under "modComSettings" and the reader gives what it holds at that point.
#include <QString>
#include <QVariant>

namespace kavrol {

// The stored port number (1 for COM1); 0 without a row; a null value for an empty column; an empty value
// (which counts as 0) on a failure.
QVariant GetPortNumber();
// Speed, parity, data bits and stop bits joined by "," ("19200,N,8,1" without a row); empty on a failure.
QString GetPortSettings();
// The stored mobile numbers as their digits; 0 without a row, for an empty column and on a failure.
double GetPhoneNumber();
double GetPhoneNumber2();
double GetPhoneNumber3();
double GetPhoneNumber4();
double GetPhoneNumber5();
double GetPhoneNumber6();

}  // namespace kavrol
