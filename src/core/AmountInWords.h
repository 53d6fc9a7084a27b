#pragma once
// A money amount in English words in the Indian numbering (Crore, Lac, Thousand, Hundred), with the
// paise spelt out and " Only" at the end, as the printed bills, vouchers and orders show it.
#include <QString>

namespace kavrol {

// "One Thousand Two Hundred Thirty Four & Ps. Fifty Six Only" for 1234.56. Above 99,99,99,999.99 it
// shows a message and gives empty text. A negative amount reads as its size with "Minus" before it.
QString NtoW(double amount);

}  // namespace kavrol
