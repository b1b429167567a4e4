// The report's A4 page: where each element stands, in millimetres from the page's top-left
// corner, and the painting of a ReportContent onto a printer, a PDF or any paged device.
#pragma once

#include "print/ReportContent.h"

#include <QFont>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QString>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace kordel {

/// A rectangle on the page, mm, measured from the page's top-left corner.
struct RectMm {
    double left, top, width, height;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

/// The elements of the page at their places and sizes (rounded to 0.1 mm). A label's width
/// follows its text; the value here is its left, top and height only.
namespace reportPage {
inline constexpr RectMm QRImage1{10.6, 10.6, 190.9, 88.2};
inline constexpr RectMm QRLabel1{10.6, 10.6, 0, 4.9};
inline constexpr RectMm QRImage2{10.6, 98.8, 190.9, 88.2};
inline constexpr RectMm QRLabel2{10.6, 98.8, 0, 4.9};
inline constexpr RectMm QRRichText1{10.6, 187.9, 46.3, 99.0};
inline constexpr RectMm QRRichText2{67.1, 187.9, 48.4, 99.0};
inline constexpr RectMm QRRichText3{121.0, 187.9, 80.7, 99.0};
/// The second page's one text column, inside the margins.
inline constexpr RectMm kSummaryColumn{10.6, 10.6, 190.9, 276.8};
/// The footer line of every page, below the written elements (which end at 286.9 mm), in the
/// bottom margin where printers still print.
inline constexpr RectMm kFooter{10.6, 288.2, 190.9, 3.5};
/// The footer's font: "Arial" 7 pt, em height in mm.
inline constexpr double kFooterFontMm = 7.0 * 25.4 / 72.0;
/// The legend's samples of the three line patterns: as long as this, drawn as the pictures draw
/// their diagrams (one screen pixel wide).
inline constexpr double kLegendSampleMm = 8.0;
inline constexpr double kLegendPenMm = 25.4 / 96.0;

inline constexpr double kMarginMm = 10.0;  // on all four sides
/// The frame of QRImage1: 4 screen pixels (96 per inch), drawn inside the picture's area.
inline constexpr double kFrameMm = 4.0 * 25.4 / 96.0;
/// The columns' font: "Arial" 13 screen pixels (96 per inch), em height in mm.
inline constexpr double kColumnFontMm = 13.0 * 25.4 / 96.0;
/// The labels' font: "Arial" 10 pt, em height in mm.
inline constexpr double kLabelFontMm = 10.0 * 25.4 / 72.0;

/// The pictures' labels, as written; translated (context Report) where they are painted.
inline constexpr const char* kVerticalCaption =
    QT_TRANSLATE_NOOP("Report", "Вертикальная плоскость");
inline constexpr const char* kHorizontalCaption =
    QT_TRANSLATE_NOOP("Report", "Горизонтальная плоскость");
}  // namespace reportPage

/// A4, portrait, margins of 10 mm on all four sides; full-page mode, so that the painter's origin
/// is the paper's top-left corner and nothing is clipped at the margins.
QPageLayout reportPageLayout();

/// One visual line of a text column as it is printed: its text and its top, mm from the page's
/// top edge.
struct ColumnLine {
    QString text;
    double topMm;
};

/// Lays `lines` out in `column` on `device` (whose resolution sets the font's pixel size):
/// left-aligned, a line longer than the width wrapped at word boundaries, and only the visual
/// lines that fit whole into the column's height.
QList<ColumnLine> layOutColumn(const QStringList& lines, const RectMm& column,
                               QPaintDevice& device);

/// Paints the page with `painter`, active on a device whose page layout is `layout` (the painter's
/// origin is the layout's paint rectangle). Elements may reach into the margins. The footer, when
/// there is one, ends every page; a summary page that does not fit goes on to further pages, its
/// table's column titles repeated.
void paintReportPage(QPainter& painter, const QPageLayout& layout, const ReportContent& content);

/// Opens a painter on `device` (after giving it the report's page layout) and paints the page.
/// Answers false when the device cannot be painted (a PDF file that cannot be written).
bool paintReportPage(QPagedPaintDevice& device, const ReportContent& content);

}  // namespace kordel
