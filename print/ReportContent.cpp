// Builds the report's columns from the model lists and results, and its pictures from the views.
#include "print/ReportContent.h"

#include "model/Objects.h"
#include "print/StrengthPage.h"
#include "print/SummaryPage.h"

#include <QCoreApplication>

#include <string>

namespace kordel {

namespace {

// The report's texts, translated in a context of their own.
struct ReportTexts {
    Q_DECLARE_TR_FUNCTIONS(Report)
};

// Every value of the report goes through the general format with 3 significant digits.
constexpr int kReportDigits = 3;

QString num(long double v, char sep) {
    return QString::fromStdString(formatGeneral(v, kReportDigits, sep));
}

QString planeText(std::uint8_t plane) {
    return isHorizontal(plane) ? ReportTexts::tr("Гор-ая") : ReportTexts::tr("Вер-ая");
}

}  // namespace

std::optional<int> lookupPoint(const QString& line, char decimalSeparator,
                               const WindowModel& model) {
    const Tshem* shem = model.scheme();
    if (!shem) return std::nullopt;
    long double x = 0;
    if (!tryStrToFloat(line.toStdString(), decimalSeparator, x)) return std::nullopt;
    // The spacing of the scheme points: the step the results were computed with, which stays
    // theirs when the user chooses another step afterwards.
    const long double step = shem->step;
    if (!(step > 0)) return std::nullopt;
    const long double ratio = x / step;
    // A position too far out for an index is simply outside the scheme.
    if (!(ratio > -1e15L && ratio < 1e15L)) return std::nullopt;
    const std::int64_t k = Round(ratio);
    if (k < 0 || k >= shem->count()) return std::nullopt;
    return static_cast<int>(k);
}

QStringList segmentLines(const PrintSelection& selection, char sep, const WindowModel& model) {
    QStringList out;
    const Tcilinders& segments = model.shaft.Cilinders;
    if (segments.empty() || !selection.segments) return out;
    out << ReportTexts::tr("Геометрическая схема:")
        << QStringLiteral("N       L        D1       D2");
    int i = 0;
    for (const TcilinderRec& c : segments) {
        out << ReportTexts::tr("%1  %2 мм  %3 мм  %4 мм")
                   .arg(QString::number(i++), num(c.L, sep), num(c.D1, sep), num(c.D2, sep));
    }
    return out;
}

QStringList loadLines(const PrintSelection& selection, char sep, const WindowModel& model) {
    QStringList out;
    if (!selection.loads) return out;
    const Shaft& shaft = model.shaft;
    // The unit "Н" here is the Cyrillic En, unlike the Latin H of the status bar.
    if (!shaft.Forces.empty()) {
        out << ReportTexts::tr("Нагрузки:") << QString() << ReportTexts::tr("Силы:")
            << ReportTexts::tr("N   Знач.     Z     Пл-ть");
        int i = 0;
        for (const TforceRec& f : shaft.Forces) {
            out << ReportTexts::tr("%1  %2 Н  %3 мм  %4")
                       .arg(QString::number(i++), num(f.Value, sep), num(f.Z, sep),
                            planeText(f.Plane));
        }
    }
    if (!shaft.Mi.empty()) {
        out << QStringLiteral(" ") << ReportTexts::tr("Моменты:")
            << ReportTexts::tr("N   Знач.         Z       Пл-ть");
        int i = 0;
        for (const TmiRec& m : shaft.Mi) {
            out << ReportTexts::tr("%1  %2 Нмм  %3 мм  %4")
                       .arg(QString::number(i++), num(m.Value, sep), num(m.Z, sep),
                            planeText(m.Plane));
        }
    }
    if (const treact* react = model.reactions()) {
        out << QString() << ReportTexts::tr("Реакции:")
            << ReportTexts::tr("%1 %2 Н").arg(QStringLiteral("Rax"), num(react->Rax.Value, sep))
            << ReportTexts::tr("%1 %2 Н").arg(QStringLiteral("Rbx"), num(react->Rbx.Value, sep))
            << ReportTexts::tr("%1 %2 Н").arg(QStringLiteral("Ray"), num(react->Ray.Value, sep))
            << ReportTexts::tr("%1 %2 Н").arg(QStringLiteral("Rby"), num(react->Rby.Value, sep));
    }
    return out;
}

QStringList resultLines(const PrintSelection& selection, char sep, const WindowModel& model) {
    QStringList out;
    const Tshem* shem = model.scheme();
    if (!shem) return out;
    out << ReportTexts::tr("По точкам:");
    for (const QString& s : selection.points) {
        const std::optional<int> k = lookupPoint(s, sep, model);
        if (!k) continue;
        const TshemPoint& p = (*shem)[static_cast<std::size_t>(*k)];
        // The scheme holds deflections in millimetres; the report prints micrometres.
        out << ReportTexts::tr("%1 TetaX: %2 рад; TetaY: %3 рад")
                   .arg(s, num(p.TetaX, sep), num(p.TetaY, sep))
            << ReportTexts::tr("%1 FiX: %2 мкм; FiY: %3 мкм")
                   .arg(s, num(p.FiX.value() * 1000, sep), num(p.FiY.value() * 1000, sep));
    }
    return out;
}

QString footerText(const ReportFooter& f) {
    if (f.isEmpty()) return {};
    QStringList parts;
    if (!f.shaft.isEmpty()) parts << f.shaft;
    if (!f.grade.isEmpty() || !f.modulus.isEmpty()) {
        QString material = f.grade;
        if (!f.modulus.isEmpty()) {
            if (!material.isEmpty()) material += QStringLiteral(", ");
            material += ReportTexts::tr("E = %1 Н/мм²").arg(f.modulus);
        }
        parts << material;
    }
    if (!f.step.isEmpty()) parts << ReportTexts::tr("шаг %1 мм").arg(f.step);
    if (!f.date.isEmpty()) parts << f.date;
    return parts.join(QStringLiteral(" · "));
}

ReportContent buildReportContent(const PrintSelection& selection, char sep, ViewCapture* capture,
                                 const WindowModel& model) {
    ReportContent content;
    content.QRRichText1 = segmentLines(selection, sep, model);
    content.QRRichText2 = loadLines(selection, sep, model);
    content.QRRichText3 = resultLines(selection, sep, model);
    if (selection.summary) content.summaryPage = summaryPage(selection.limits, sep, model);
    if (selection.strength) content.strengthPage = strengthPage(selection.strengthShown, sep);
    content.footer = footerText(selection.footer);
    if (!model.shaft.Cilinders.empty() && selection.schemePictures && capture) {
        capture->prepare();
        content.QRImage1 = capture->capture(/*vertical=*/true, kPictureSize);
        content.QRImage2 = capture->capture(/*vertical=*/false, kPictureSize);
    }
    return content;
}

}  // namespace kordel
