#include "platform/local_time_text.h"

#include <QDateTime>

namespace platform {

std::string localDateTimeDigits() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz")).toStdString();
}

} // namespace platform
