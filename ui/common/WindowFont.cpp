// The windows' 8-point sans serif and its stand-ins.
#include "ui/common/WindowFont.h"

#include <QStringList>

namespace kordel {

QFont windowFont() {
    QFont font(QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                           QStringLiteral("DejaVu Sans")},
               8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace kordel
