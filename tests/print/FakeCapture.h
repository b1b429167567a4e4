// A stand-in for the plane views: logs what the report asks of them and hands out plain pictures.
#pragma once

#include "print/ReportContent.h"

#include <QImage>
#include <QStringList>

namespace kordel::test {

class FakeCapture final : public ViewCapture {
public:
    QStringList log;
    QColor vertical{200, 30, 30};
    QColor horizontal{30, 30, 200};

    void prepare() override { log << QStringLiteral("prepare"); }
    QImage capture(bool isVertical, QSize size) override {
        log << QStringLiteral("capture %1 %2x%3")
                   .arg(isVertical ? QStringLiteral("V") : QStringLiteral("H"))
                   .arg(size.width())
                   .arg(size.height());
        QImage image(size, QImage::Format_RGB32);
        image.fill(isVertical ? vertical : horizontal);
        return image;
    }
    void restore() override { log << QStringLiteral("restore"); }
};

}  // namespace kordel::test
