// Drives the plane views for the report through their own operations, so that the scale box,
// the view state and the layout stay as consistent as when the user changes them.
#include "print/PlaneViewsCapture.h"

#include "ui/common/Settings.h"
#include "ui/views/PlaneViews.h"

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
    const QImage visible = views_.visibleImage(vertical);
    if (visible.isNull()) {
        QImage blank(size, QImage::Format_RGB32);
        blank.fill(Qt::white);
        return blank;
    }
    return visible.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

void PlaneViewsCapture::restore() {
    if (settings_.planeCaptions) views_.setCaptionsShown(true);
    views_.BlackAndWhite = false;
    views_.repaintViews();
}

}  // namespace kordel
