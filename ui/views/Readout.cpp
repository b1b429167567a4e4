// The readout under the mouse.
#include "ui/views/Readout.h"

#include "model/Objects.h"
#include "model/Texts.h"
#include "solver/Direction.h"
#include "ui/views/Diagrams.h"
#include "ui/views/Glyphs.h"  // kLeftMargin

#include <QCoreApplication>

#include <cmath>

namespace kordel {

namespace {
std::string micrometres(long double millimetres, char sep) {
    return text(Msg::ReadoutMicrometres, {formatGeneral(millimetres * 1000, 4, sep)});
}
}  // namespace

bool cursorReadout(int x, const Real48& pointStep, const Settings& settings, char decimalSeparator,
                   const WindowModel& model, ReadoutTexts& texts, bool vertical,
                   std::string* further) {
    const Tshem* shem = model.scheme();
    if (!shem || pointStep.isZero() || shem->empty()) return false;
    const long double q = (x - kLeftMargin) / pointStep.value();
    const auto last = static_cast<long double>(shem->count() - 1);
    // Beyond these bounds the nearest point is outside the scheme anyway; checking first keeps
    // Round within its range for any pointer and step.
    if (!(q >= -1.0L) || !(q <= last + 1.0L)) return false;
    const std::int64_t i = Round(q);
    if (i < 0 || i > shem->count() - 1) return false;
    const TshemPoint& p = (*shem)[static_cast<std::size_t>(i)];
    const char sep = decimalSeparator;
    const AngleUnit unit = settings.angleUnit;

    if (!settings.resultants) {
        texts[0] = "Teta X: " + FormatAngle(p.TetaX, /*withSign=*/true, unit, sep);
        texts[1] = "Fi X: " + micrometres(p.FiX, sep);
        texts[2] = "Teta Y: " + FormatAngle(p.TetaY, /*withSign=*/true, unit, sep);
        texts[3] = "Fi Y: " + micrometres(p.FiY, sep);
    } else {
        const long double tx = p.TetaX, ty = p.TetaY, fx = p.FiX, fy = p.FiY;
        const Real48 teta = std::sqrt(tx * tx + ty * ty);
        const Real48 fi = std::sqrt(fx * fx + fy * fy);
        texts[1] = FormatDirection(tx, ty, sep);
        texts[3] = FormatDirection(fx, fy, sep);
        texts[0] = "Teta: " + FormatAngle(teta, /*withSign=*/false, unit, sep);
        texts[2] = "Fi: " + micrometres(fi, sep);
    }
    const std::int64_t z = Round(resultStep(model) * static_cast<long double>(i));
    texts[4] = text(Msg::ReadoutZ, {std::to_string(z)});
    if (!further) return true;
    further->clear();
    if (const AlongShaft* along = model.alongShaft()) {
        const auto at = static_cast<std::size_t>(i);
        const auto add = [&](bool shown, const std::vector<double>& v, const std::string& name,
                             const std::string& units) {
            if (shown && at < v.size()) {
                if (!further->empty()) *further += "; ";
                *further += name + ": " + formatGeneral(v[at], 6, sep) + units;
            }
        };
        // The names and units in the window's language: the core's where it has them.
        add(settings.shearDiagrams, vertical ? along->Qx : along->Qy, vertical ? "Q X" : "Q Y",
            text(Msg::UnitNewton));
        add(settings.torqueDiagrams, along->T, "T", text(Msg::UnitNewtonMillimetre));
        add(settings.stressDiagrams, along->sigmaEq, text(Msg::CliSigmaEquivalent),
            QCoreApplication::translate("kordel::Readout", "Н/мм²").toStdString());
    }
    return true;
}

}  // namespace kordel
