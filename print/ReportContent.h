// What the one-page report holds (the lines of its three text columns and its two pictures) and
// the plain function that builds it from the model, the print selection and the plane views.
#pragma once

#include "solver/Summary.h"
#include "ui/main/StrengthRows.h"
#include "ui/views/WindowModel.h"

#include <QImage>
#include <QSize>
#include <QStringList>

#include <optional>

namespace kordel {

/// What the footer line of every page names: the shaft, its material and step, and the day.
/// All empty (the default): no footer.
struct ReportFooter {
    QString shaft;    // the file's name, "демовал 1", or "новый вал"
    QString grade;    // "Ст 45"
    QString modulus;  // "2,1E5", N/mm²
    QString step;     // "0,01", mm: the step of the results shown, else the one chosen
    QString date;     // "19.12.2026"
    bool isEmpty() const { return shaft.isEmpty() && grade.isEmpty() && date.isEmpty(); }
};

/// The choices of the print window, read at the moment "Просмотр" is pressed.
struct PrintSelection {
    bool schemePictures = true;  // CheckBox1 "Геометрическую схему": the two pictures
    bool segments = true;  // CheckBox2 "геометрические элементы": the left column
    bool loads = true;       // CheckBox3 "Нагрузки": the middle column
    QStringList points;      // the lines of Memo1, exactly as typed
    bool summary = false;    // CheckBox4 "Сводку результатов": the second page
    StiffnessLimits limits;  // the allowable values of the summary window
    ReportFooter footer;     // the main window's shaft, material and step
    bool strength = false;  // CheckBox5 "Проверку прочности": the page after the summary's
    StrengthShown strengthShown;  // what the strength window shows
};

/// A table of a page beyond the first: a title above it, column titles, rows of texts (the first
/// column left-aligned, the others right-aligned); a row marked is printed in bold.
struct ReportTable {
    QString title;
    QStringList columns;
    QList<QStringList> rows;
    QList<bool> marked;  // per row; missing entries are unmarked
};

/// The summary page: its heading, the lines under it, then its tables.
struct SummaryPage {
    QString heading;  // "Сводка результатов"
    QStringList lines;
    QList<ReportTable> tables;
    bool isEmpty() const { return heading.isEmpty() && lines.isEmpty() && tables.isEmpty(); }
};

/// The contents of the report's elements, named after them. A null picture prints nothing inside
/// its area; the columns hold logical lines (a long one wraps on the page).
struct ReportContent {
    QImage QRImage1;           // the vertical-plane view
    QImage QRImage2;           // the horizontal-plane view
    QStringList QRRichText1;   // the segments
    QStringList QRRichText2;   // the loads and reactions
    QStringList QRRichText3;   // the results at the listed positions
    SummaryPage summaryPage;   // the second page; none when empty
    SummaryPage strengthPage;  // the strength check, on a page after those; none when empty
    /// The footer line of every page, beside the legend of the three line patterns (slopes
    /// dashed, deflections solid, moments dotted); no footer when empty.
    QString footer;
};

/// "демовал 1 · Ст 45, E = 2,1E5 Н/мм² · шаг 1 мм · 19.12.2026", from what is given.
QString footerText(const ReportFooter& footer);

/// The picture area of 190.9 × 88.2 mm as the views lay it out: in screen pixels (96 per inch),
/// so that glyphs and texts keep on paper the sizes they have on screen.
inline constexpr QSize kPictureViewSize{721, 333};
/// The pictures' resolution: that of a good printer, sharp in print and in the PDF copy.
inline constexpr int kPictureDotsPerInch = 600;
/// A captured picture: the picture area at that resolution.
inline constexpr QSize kPictureSize{4509, 2083};

/// The plane views as the report drives them. The window's implementation works on the main
/// window's views; tests put a fake in its place.
class ViewCapture {
public:
    virtual ~ViewCapture() = default;
    /// Readies both views for copying: scale "Авто" exactly as choosing it in the scale box,
    /// plane captions hidden, black-and-white, both view containers visible.
    virtual void prepare() = 0;
    /// Draws one view into a new black-and-white bitmap of `size` with the views' own drawing,
    /// laid out as a view of kPictureViewSize and drawn at the bitmap's resolution.
    virtual QImage capture(bool vertical, QSize size) = 0;
    /// After the preview: the captions shown again when "Показывать названия плоскостей" is
    /// checked, black-and-white cleared, both views repainted. Scale and visibility stay.
    virtual void restore() = 0;
};

/// The scheme point a line of the point list stands for: k = Round(x / step) for the number x the
/// line reads, the step being the one the results' scheme was computed with, (with
/// `decimalSeparator`), when 0 <= k < Count of the scheme. Empty when there are no results, the
/// line is not a number, or k falls outside it; no failure ever leaves here.
std::optional<int> lookupPoint(const QString& line, char decimalSeparator,
                               const WindowModel& model);

/// The left column: empty unless segments exist and `segments` is chosen.
QStringList segmentLines(const PrintSelection& selection, char decimalSeparator,
                         const WindowModel& model);
/// The middle column: forces, moments and reactions, each block only when its list (or the
/// reactions) exists; empty unless `loads` is chosen.
QStringList loadLines(const PrintSelection& selection, char decimalSeparator,
                      const WindowModel& model);
/// The right column: "По точкам:" and two lines per position found, whatever is chosen; empty
/// exactly when there are no results.
QStringList resultLines(const PrintSelection& selection, char decimalSeparator,
                        const WindowModel& model);

/// The whole report anew. The pictures are captured only when segments exist and
/// `schemePictures` is chosen (after `capture->prepare()`); otherwise, or without a capture, both
/// are null. Does not restore the views: that follows the preview.
ReportContent buildReportContent(const PrintSelection& selection, char decimalSeparator,
                                 ViewCapture* capture, const WindowModel& model);

}  // namespace kordel
