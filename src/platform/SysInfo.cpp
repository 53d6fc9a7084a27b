#include "platform/SysInfo.h"

#include <QSysInfo>

namespace kavrol {

QString computerName() { return QSysInfo::machineHostName(); }

}  // namespace kavrol
