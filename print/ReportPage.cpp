// Paints the report's page in device pixels computed from millimetres (the painter itself is never
// scaled, so fonts keep the sizes given to them).
#include "print/ReportPage.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QMarginsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRegularExpression>

#include <cmath>

namespace kordel {

namespace {

constexpr double kMmPerInch = 25.4;
// A line whose bottom passes the column's by less than this still counts as whole (rounding of
// device pixels, not a part of a line).
constexpr double kFitToleranceMm = 0.01;

QFont arial(double emMm, double dotsPerMm) {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(emMm * dotsPerMm))));
    return f;
}

// Millimetres on the page to device pixels of one painter.
struct PageMapping {
    double dotsPerMmX;
    double dotsPerMmY;
    QPointF originMm;  // where the painter's (0, 0) lies on the page

    // The origin is taken as the paint engines place it: from the paint rectangle in device
    // pixels, whose margins Qt rounds to whole points first (10 mm would put the page 0.12 mm off).
    PageMapping(const QPaintDevice& device, const QPageLayout& layout)
        : dotsPerMmX(device.logicalDpiX() / kMmPerInch),
          dotsPerMmY(device.logicalDpiY() / kMmPerInch),
          originMm(layout.paintRectPixels(device.logicalDpiX()).left() / dotsPerMmX,
                   layout.paintRectPixels(device.logicalDpiX()).top() / dotsPerMmY) {}

    QRectF rect(const RectMm& r) const {
        return {(r.left - originMm.x()) * dotsPerMmX, (r.top - originMm.y()) * dotsPerMmY,
                r.width * dotsPerMmX, r.height * dotsPerMmY};
    }
    double x(double mm) const { return (mm - originMm.x()) * dotsPerMmX; }
    double y(double mm) const { return (mm - originMm.y()) * dotsPerMmY; }
};

void paintPicture(QPainter& p, const PageMapping& map, const RectMm& place, const QImage& picture,
                  bool framed) {
    const QRectF area = map.rect(place);
    if (!picture.isNull()) {
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Kept whole in the PDF: a line drawing suffers from a lossy picture format.
        p.setRenderHint(QPainter::LosslessImageRendering);
        p.setPen(Qt::black);
        p.setBrush(Qt::black);
        p.drawImage(area, picture);
        p.restore();
    }
    if (framed) {
        const double fx = reportPage::kFrameMm * map.dotsPerMmX;
        const double fy = reportPage::kFrameMm * map.dotsPerMmY;
        p.fillRect(QRectF(area.left(), area.top(), area.width(), fy), Qt::black);
        p.fillRect(QRectF(area.left(), area.bottom() - fy, area.width(), fy), Qt::black);
        p.fillRect(QRectF(area.left(), area.top(), fx, area.height()), Qt::black);
        p.fillRect(QRectF(area.right() - fx, area.top(), fx, area.height()), Qt::black);
    }
}

// A label sized to its text, on an opaque white background that covers what lies beneath.
void paintLabel(QPainter& p, const PageMapping& map, const RectMm& place, const QString& text) {
    const QFont font = arial(reportPage::kLabelFontMm, map.dotsPerMmY);
    const QFontMetricsF fm(font, p.device());
    const QRectF box(map.x(place.left), map.y(place.top), fm.horizontalAdvance(text),
                     place.height * map.dotsPerMmY);
    p.fillRect(box, Qt::white);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPointF(box.left(), box.top() + fm.ascent()), text);
}

// A field of a table line and where it starts, device pixels from the column's left edge.
struct Cell {
    double x;
    QString text;
};

// The tables of a column: a title line whose titles stand apart by three blanks or more, and the
// rows after it that begin with a number and have as many fields, two blanks apart. Their fields
// are placed at the table's own stops (each column as wide as its widest field, two blanks
// between), so that the titles stand over their values in any proportional font. A table too
// wide for the column keeps its lines as they are written.
QHash<QString, QList<Cell>> tableCells(const QStringList& lines, const QFontMetricsF& fm,
                                       double widthPx) {
    static const QRegularExpression titleGap(QStringLiteral(" {3,}"));
    const QString rowGap = QStringLiteral("  ");
    QHash<QString, QList<Cell>> out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList titles = lines[i].split(titleGap, Qt::SkipEmptyParts);
        if (titles.size() < 2 || lines[i].front().isSpace()) continue;
        QList<QStringList> rows;
        qsizetype j = i + 1;
        for (; j < lines.size() && !lines[j].isEmpty() && lines[j].front().isDigit(); ++j) {
            const QStringList fields = lines[j].split(rowGap);
            if (fields.size() != titles.size()) break;
            rows.append(fields);
        }
        if (rows.isEmpty()) continue;
        QList<double> stops;
        double x = 0;
        for (qsizetype c = 0; c < titles.size(); ++c) {
            double width = fm.horizontalAdvance(titles[c]);
            for (const QStringList& row : rows)
                width = std::max(width, fm.horizontalAdvance(row[c]));
            stops.append(x);
            x += width + fm.horizontalAdvance(rowGap);
        }
        if (x - fm.horizontalAdvance(rowGap) > widthPx) continue;
        auto place = [&stops](const QStringList& fields) {
            QList<Cell> cells;
            for (qsizetype c = 0; c < fields.size(); ++c) cells.append({stops[c], fields[c]});
            return cells;
        };
        out.insert(lines[i], place(titles));
        for (qsizetype r = 0; r < rows.size(); ++r) out.insert(lines[i + 1 + r], place(rows[r]));
        i = j - 1;
    }
    return out;
}

void paintColumn(QPainter& p, const PageMapping& map, const RectMm& place,
                 const QStringList& lines) {
    // The columns stand on the window background colour, white.
    p.fillRect(map.rect(place), Qt::white);
    const QFont font = arial(reportPage::kColumnFontMm, map.dotsPerMmY);
    const QFontMetricsF fm(font, p.device());
    p.setFont(font);
    p.setPen(Qt::black);
    const QHash<QString, QList<Cell>> tables = tableCells(lines, fm, place.width * map.dotsPerMmX);
    for (const ColumnLine& line : layOutColumn(lines, place, *p.device())) {
        const double baseline = map.y(line.topMm) + fm.ascent();
        const auto table = tables.constFind(line.text);
        if (table == tables.constEnd()) {
            p.drawText(QPointF(map.x(place.left), baseline), line.text);
            continue;
        }
        for (const Cell& cell : *table) {
            p.drawText(QPointF(map.x(place.left) + cell.x, baseline), cell.text);
        }
    }
}

// The footer: its text, then the legend of the line patterns of the pictures' diagrams, each
// word followed by a sample of its line.
void paintFooter(QPainter& p, const PageMapping& map, const QString& text) {
    if (text.isEmpty()) return;
    const QFont font = arial(reportPage::kFooterFontMm, map.dotsPerMmY);
    const QFontMetricsF fm(font, p.device());
    const RectMm& place = reportPage::kFooter;
    p.fillRect(map.rect(place), Qt::white);
    p.setFont(font);
    p.setPen(Qt::black);
    const double baseline = map.y(place.top) + fm.ascent();
    double x = map.x(place.left);
    const auto word = [&](const QString& w) {
        p.drawText(QPointF(x, baseline), w);
        x += fm.horizontalAdvance(w);
    };
    word(text + QCoreApplication::translate("Report", " · линии: "));
    const double sample = reportPage::kLegendSampleMm * map.dotsPerMmX;
    const double gap = fm.horizontalAdvance(QStringLiteral(" "));
    const double middle = baseline - fm.xHeight() / 2;
    // The patterns in pen widths, those of the pictures: dashes 8 on 4 off, dots every 2.5.
    const struct {
        const char* name;
        QList<qreal> pattern;
        Qt::PenCapStyle cap;
    } lines[] = {{QT_TRANSLATE_NOOP("Report", "углы"), {8, 4}, Qt::FlatCap},
                 {QT_TRANSLATE_NOOP("Report", "прогибы"), {}, Qt::FlatCap},
                 {QT_TRANSLATE_NOOP("Report", "моменты"), {0.01, 2.5}, Qt::RoundCap}};
    for (const auto& line : lines) {
        word(QCoreApplication::translate("Report", line.name) + QLatin1Char(' '));
        QPen pen(Qt::black);
        pen.setWidthF(std::max(1.0, reportPage::kLegendPenMm * map.dotsPerMmY));
        pen.setCapStyle(line.cap);
        if (!line.pattern.isEmpty()) pen.setDashPattern(line.pattern);
        p.save();
        p.setPen(pen);
        p.drawLine(QPointF(x, middle), QPointF(x + sample, middle));
        p.restore();
        x += sample + 2 * gap;
    }
}

// One table of a page beyond the first, from `y` (device pixels from the page's origin); goes on
// to a new page (footer first) where the rows pass the column's bottom. Answers the y after it.
double paintTable(QPainter& p, const PageMapping& map, const ReportTable& table, double y,
                  const QString& footer) {
    const RectMm& column = reportPage::kSummaryColumn;
    const QFont font = arial(reportPage::kColumnFontMm, map.dotsPerMmY);
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF fm(font, p.device());
    const QFontMetricsF fmBold(bold, p.device());
    const double pitch = fm.ascent() + fm.descent();
    const double left = map.x(column.left);
    const double width = column.width * map.dotsPerMmX;
    const double bottom = map.y(column.bottom());
    const double pad = fm.horizontalAdvance(QStringLiteral("  "));
    // The number columns as wide as their widest text, the first one takes the rest.
    QList<double> widths;
    for (qsizetype c = 0; c < table.columns.size(); ++c) {
        double w = fmBold.horizontalAdvance(table.columns[c]);
        for (const QStringList& row : table.rows) {
            if (c < row.size()) w = std::max(w, fmBold.horizontalAdvance(row[c]));
        }
        widths.append(w);
    }
    double numbers = 0;
    for (qsizetype c = 1; c < widths.size(); ++c) numbers += widths[c] + pad;
    if (!widths.isEmpty()) widths[0] = std::max(widths[0], width - numbers);
    const double ruleWidth = std::max(1.0, 0.2 * map.dotsPerMmY);
    const auto rule = [&](double at) { p.fillRect(QRectF(left, at, width, ruleWidth), Qt::black); };
    const auto row = [&](const QStringList& cells, bool strong) {
        p.setFont(strong ? bold : font);
        double x = left;
        for (qsizetype c = 0; c < cells.size() && c < widths.size(); ++c) {
            const double w = widths[c];
            const double textWidth = (strong ? fmBold : fm).horizontalAdvance(cells[c]);
            // Names left, numbers right in their columns.
            const double at = c == 0 ? x : x + pad + w - textWidth;
            p.drawText(QPointF(at, y + fm.ascent()), cells[c]);
            x += c == 0 ? w : w + pad;
        }
        y += pitch;
    };
    const auto titles = [&] {
        row(table.columns, /*strong=*/true);
        rule(y);
        y += ruleWidth;
    };
    p.setPen(Qt::black);
    p.setFont(bold);
    p.drawText(QPointF(left, y + fm.ascent()), table.title);
    y += pitch;
    titles();
    for (qsizetype r = 0; r < table.rows.size(); ++r) {
        if (y + pitch > bottom) {
            auto* paged = dynamic_cast<QPagedPaintDevice*>(p.device());
            paintFooter(p, map, footer);
            if (!paged || !paged->newPage()) return y;
            y = map.y(column.top);
            titles();
        }
        row(table.rows[r], r < table.marked.size() && table.marked[r]);
    }
    rule(y);
    return y + ruleWidth;
}

QStringList wrapLine(const QString& text, const QFontMetricsF& fm, double widthPx);

void paintSummaryPage(QPainter& p, const PageMapping& map, const SummaryPage& page,
                      const QString& footer) {
    const RectMm& column = reportPage::kSummaryColumn;
    const QFont font = arial(reportPage::kColumnFontMm, map.dotsPerMmY);
    const QFontMetricsF fm(font, p.device());
    const double pitch = fm.ascent() + fm.descent();
    double y = map.y(column.top);
    QFont heading = arial(reportPage::kLabelFontMm * 1.4, map.dotsPerMmY);
    heading.setBold(true);
    p.setPen(Qt::black);
    p.setFont(heading);
    p.drawText(QPointF(map.x(column.left), y + QFontMetricsF(heading, p.device()).ascent()),
               page.heading);
    y += QFontMetricsF(heading, p.device()).height() + pitch / 2;
    p.setFont(font);
    // A line longer than the column wraps at its blanks.
    for (const QString& line : page.lines) {
        for (const QString& part : wrapLine(line, fm, column.width * map.dotsPerMmX)) {
            p.drawText(QPointF(map.x(column.left), y + fm.ascent()), part);
            y += pitch;
        }
    }
    for (const ReportTable& table : page.tables) {
        y += pitch;
        y = paintTable(p, map, table, y, footer);
    }
    paintFooter(p, map, footer);
}

}  // namespace

QPageLayout reportPageLayout() {
    const double m = reportPage::kMarginMm;
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(m, m, m, m),
                       QPageLayout::Millimeter);
    // The painter starts at the paper's corner, as the element places are measured; the
    // pictures and the right column reach past the right margin, which the print preview would
    // otherwise cut off.
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

namespace {

// Splits one logical line into the visual lines of a column `widthPx` wide: breaks only at
// blanks (a plane text such as "Вер-ая" or a number such as "-1,23E-5" is never cut at its
// hyphen), and cuts a word that is wider than the column by itself at the last character that
// fits. An empty line stays one (empty) visual line.
QStringList wrapLine(const QString& text, const QFontMetricsF& fm, double widthPx) {
    QStringList out;
    QString rest = text;
    while (fm.horizontalAdvance(rest) > widthPx) {
        // The longest prefix that fits, then back to its last blank when it has one.
        int fit = 0;
        while (fit < rest.size() && fm.horizontalAdvance(rest.left(fit + 1)) <= widthPx) ++fit;
        int cut = fit;
        if (fit < rest.size() && !rest[fit].isSpace()) {
            const int blank = rest.lastIndexOf(QLatin1Char(' '), fit - 1);
            if (blank > 0) cut = blank;
        }
        cut = std::max(cut, 1);
        QString head = rest.left(cut);
        while (!head.isEmpty() && head.back().isSpace()) head.chop(1);
        out << head;
        rest = rest.mid(cut);
        while (!rest.isEmpty() && rest.front() == QLatin1Char(' ')) rest.remove(0, 1);
        if (rest.isEmpty()) return out;
    }
    out << rest;
    return out;
}

}  // namespace

QList<ColumnLine> layOutColumn(const QStringList& lines, const RectMm& column,
                               QPaintDevice& device) {
    const double dotsPerMm = device.logicalDpiY() / kMmPerInch;
    const double widthPx = column.width * device.logicalDpiX() / kMmPerInch;
    const double heightPx = column.height * dotsPerMm;
    const QFontMetricsF fm(arial(reportPage::kColumnFontMm, dotsPerMm), &device);
    // Lines follow one another at the font's height (ascent and descent, no extra leading).
    const double pitch = fm.ascent() + fm.descent();

    QList<ColumnLine> out;
    double y = 0;  // device pixels from the column's top
    for (const QString& text : lines) {
        for (const QString& part : wrapLine(text, fm, widthPx)) {
            if (y + pitch > heightPx + kFitToleranceMm * dotsPerMm) return out;
            out.append({part, column.top + y / dotsPerMm});
            y += pitch;
        }
    }
    return out;
}

void paintReportPage(QPainter& painter, const QPageLayout& layout, const ReportContent& content) {
    const PageMapping map(*painter.device(), layout);
    paintPicture(painter, map, reportPage::QRImage1, content.QRImage1, /*framed=*/true);
    paintLabel(painter, map, reportPage::QRLabel1,
               QCoreApplication::translate("Report", reportPage::kVerticalCaption));
    paintPicture(painter, map, reportPage::QRImage2, content.QRImage2, /*framed=*/false);
    paintLabel(painter, map, reportPage::QRLabel2,
               QCoreApplication::translate("Report", reportPage::kHorizontalCaption));
    paintColumn(painter, map, reportPage::QRRichText1, content.QRRichText1);
    paintColumn(painter, map, reportPage::QRRichText2, content.QRRichText2);
    paintColumn(painter, map, reportPage::QRRichText3, content.QRRichText3);
    paintFooter(painter, map, content.footer);
    // The further pages, each from a page of its own.
    for (const SummaryPage* page : {&content.summaryPage, &content.strengthPage}) {
        if (page->isEmpty()) continue;
        auto* paged = dynamic_cast<QPagedPaintDevice*>(painter.device());
        if (!paged || !paged->newPage()) return;
        paintSummaryPage(painter, map, *page, content.footer);
    }
}

bool paintReportPage(QPagedPaintDevice& device, const ReportContent& content) {
    device.setPageLayout(reportPageLayout());
    QPainter painter;
    if (!painter.begin(&device)) return false;
    paintReportPage(painter, device.pageLayout(), content);
    return painter.end();
}

}  // namespace kordel
