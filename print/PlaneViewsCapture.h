// The report's capture of the main window's two plane views: readied for print, copied into the
// report's bitmaps, and given back to the screen after the preview.
#pragma once

#include "print/ReportContent.h"

namespace kordel {

class PlaneViews;
struct Settings;

class PlaneViewsCapture final : public ViewCapture {
public:
    /// `views` and `settings` (the window's, read for "Показывать названия плоскостей") are not
    /// owned and must outlive this.
    PlaneViewsCapture(PlaneViews& views, const Settings& settings);

    /// Scale "Авто" as choosing it in the scale box, captions hidden, black-and-white, both view
    /// containers shown (their menu items keep their check marks) and laid out in halves.
    void prepare() override;
    /// Draws the view as a paint box of kPictureViewSize shows it, through a painter scaled to
    /// `size`, into a one-bit bitmap of `size` (black on white); the diagrams are lines, each
    /// with its own pattern. No memory for the picture gives a null one, which prints nothing.
    QImage capture(bool vertical, QSize size) override;
    /// Captions back when "Показывать названия плоскостей" is checked, black-and-white cleared,
    /// both views repainted. The scale stays "Авто" and both views stay shown.
    void restore() override;

private:
    PlaneViews& views_;
    const Settings& settings_;
};

}  // namespace kordel
