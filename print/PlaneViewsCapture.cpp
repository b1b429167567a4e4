// Drives the plane views for the report through their own operations, so that the scale box,
// the view state and the layout stay as consistent as when the user changes them.
#include "print/PlaneViewsCapture.h"

#include "ui/common/Settings.h"
#include "ui/views/PainterCanvas.h"
#include "ui/views/PlaneViews.h"

#include <QPainter>

namespace kordel {

PlaneViewsCapture::PlaneViewsCapture(PlaneViews& views, const Settings& settings)
    : views_(views), settings_(settings) {}

void PlaneViewsCapture::prepare() {
    views_.resetScale();
    views_.setCaptionsShown(false);
    views_.BlackAndWhite = true;
    views_.setPlaneShown(/*vertical=*/true, /*shown=*/true);
    views_.setPlaneShown(/*vertical=*/false, /*shown=*/true);
}

QImage PlaneViewsCapture::capture(bool vertical, QSize size) {
    QImage page(size, QImage::Format_RGB32);
    if (page.isNull()) return {};
    // The fonts are measured as on a screen of 96 dots per inch, the painter's scale makes them
    // the page's.
    constexpr double kDotsPerMeterOfScreen = 96.0 / 0.0254;
    page.setDotsPerMeterX(qRound(kDotsPerMeterOfScreen));
    page.setDotsPerMeterY(qRound(kDotsPerMeterOfScreen));
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        painter.scale(double(size.width()) / kPictureViewSize.width(),
                      double(size.height()) / kPictureViewSize.height());
        PainterCanvas canvas(painter, kPictureViewSize, views_.PaintBox1->font());
        views_.paintForPage(canvas, vertical, kPictureViewSize);
    }
    return page.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly);
}

void PlaneViewsCapture::restore() {
    if (settings_.planeCaptions) views_.setCaptionsShown(true);
    views_.BlackAndWhite = false;
    views_.repaintViews();
}

}  // namespace kordel
