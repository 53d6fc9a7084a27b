#pragma once
#include <QString>

namespace kavrol {

// The program's version: major, minor and revision joined by ".".
inline QString programVersion() { return QStringLiteral("3.10.0"); }

}  // namespace kavrol
