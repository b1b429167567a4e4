// The locale's decimal separator for the core's number functions.
#include "ui/common/DecimalSeparator.h"

#include <QLocale>
#include <QString>

namespace kordel {

char localeDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 0x80) return point.at(0).toLatin1();
    return '.';
}

}  // namespace kordel
