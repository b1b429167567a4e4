// Writing the results. A point of a fine scheme costs nine numbers, so the numbers are formatted
// by writeShortest and writeGeneral straight into the buffer, with no string made per number, and
// the rows of a long list on several threads (writeInOrder).
#include "cli/ResultWriters.h"

#include "cli/ChunkedWriter.h"
#include "model/Numbers.h"
#include "model/Objects.h"
#include "model/TextEscape.h"
#include "model/Texts.h"

#include <charconv>
#include <cstring>
#include <iterator>
#include <optional>
#include <ostream>

namespace kordel {

OutputBuffer::OutputBuffer(std::ostream& out) : out_(&out) {}

OutputBuffer::OutputBuffer(std::string& text) : text_(&text) {}

OutputBuffer::~OutputBuffer() { flush(); }

void OutputBuffer::put(const char* text, std::size_t size) {
    if (text_) {
        text_->append(text, size);
    } else {
        out_->write(text, static_cast<std::streamsize>(size));
    }
}

void OutputBuffer::flush() {
    if (size_ > 0) put(data_, size_);
    size_ = 0;
}

OutputBuffer& OutputBuffer::large(std::string_view text) {
    flush();
    if (text.size() > sizeof data_) {
        put(text.data(), text.size());
    } else {
        text.copy(data_, text.size());
        size_ = text.size();
    }
    return *this;
}

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c == 0x7F) {
            constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += ch;
        }
    }
    out += '"';
}

OutputBuffer& OutputBuffer::jsonString(std::string_view text) {
    std::string quoted;
    appendJsonString(quoted, text);
    return *this << quoted;
}

namespace {

double exact(long double v) { return static_cast<double>(v); }

// The columns of the points' rows, each with the text of its last number: long runs of a point
// repeat their neighbour's value (the inertia along a cylinder, the zero moments left of the
// loads), and copying a text is far cheaper than formatting it again.
class Columns {
public:
    void number(OutputBuffer& out, std::size_t column, double v) {
        Column& c = columns_[column];
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        if (bits != c.bits || c.size == 0) {
            c.bits = bits;
            c.size = static_cast<std::size_t>(writeShortest(c.text, v) - c.text);
        }
        out.shortestText(c.text, c.size);
    }

private:
    struct Column {
        std::uint64_t bits = 0;
        std::size_t size = 0;
        char text[kShortestRoom];
    };
    Column columns_[9];
};

// The points first..last-1 of the list, each an object that starts with `start`.
void writeJsonPoints(OutputBuffer& out, const Tshem& scheme, const PointList& points,
                     std::size_t first, std::size_t last, std::string_view start) {
    const long double h = scheme.step;
    Columns columns;
    for (std::size_t k = first; k < last; ++k) {
        const std::int64_t i = points[k];
        const TshemPoint& p = scheme[static_cast<std::size_t>(i)];
        if (k) out << ',';
        out << start;
        out.integer(i) << ",\"z\":";
        out.number(exact(static_cast<long double>(i) * h)) << ",\"Mx\":";
        columns.number(out, 0, p.Mx.exactDouble());
        out << ",\"TetaX\":";
        columns.number(out, 1, p.TetaX.exactDouble());
        out << ",\"FiX\":";
        columns.number(out, 2, p.FiX.exactDouble());
        out << ",\"My\":";
        columns.number(out, 3, p.My.exactDouble());
        out << ",\"TetaY\":";
        columns.number(out, 4, p.TetaY.exactDouble());
        out << ",\"FiY\":";
        columns.number(out, 5, p.FiY.exactDouble());
        out << ",\"Inertia\":";
        columns.number(out, 6, p.Inertia.exactDouble());
        out << '}';
    }
}

// The CSV lines of the points first..last-1 of the list, each after `name`.
void writeCsvPoints(OutputBuffer& out, const Tshem& scheme, const PointList& points,
                    std::size_t first, std::size_t last, const std::string& name,
                    const ExactResults* exactResults, const StrengthResults* strength) {
    const long double h = scheme.step;
    Columns columns;
    std::string cells;
    std::optional<ExactPointReader> exactPoints;
    if (exactResults) exactPoints.emplace(*exactResults);
    for (std::size_t k = first; k < last; ++k) {
        const std::int64_t i = points[k];
        const TshemPoint& p = scheme[static_cast<std::size_t>(i)];
        out << name;
        out.integer(i) << ',';
        out.number(exact(static_cast<long double>(i) * h));
        const double values[] = {p.Mx.exactDouble(),     p.TetaX.exactDouble(), p.FiX.exactDouble(),
                                 p.My.exactDouble(),     p.TetaY.exactDouble(), p.FiY.exactDouble(),
                                 p.Inertia.exactDouble()};
        for (std::size_t c = 0; c < std::size(values); ++c) {
            out << ',';
            columns.number(out, c, values[c]);
        }
        if (exactResults || strength) {
            cells.clear();
            if (exactPoints) appendExactCsvCells(cells, *exactPoints, i);
            if (strength) appendStrengthCsvCells(cells, *strength, i);
            out << cells;
        }
        out << '\n';
    }
}

// The text table's columns: the position, then each quantity, right-aligned.
constexpr std::size_t kPositionWidth = 10;
constexpr std::size_t kColumnWidth = 13;

// The text table's lines of the points first..last-1 of the list.
void writeTextPoints(OutputBuffer& out, const Tshem& scheme, const PointList& points,
                     std::size_t first, std::size_t last, char sep) {
    const long double h = scheme.step;
    for (std::size_t k = first; k < last; ++k) {
        const std::int64_t i = points[k];
        const TshemPoint& p = scheme[static_cast<std::size_t>(i)];
        out.general(static_cast<long double>(i) * h, 6, sep, kPositionWidth);
        // The stored values and the deflections in µm (40 significant bits times 1000's seven)
        // are doubles exactly.
        for (const double v :
             {p.Mx.exactDouble(), p.TetaX.exactDouble(), p.FiX.exactDouble() * 1000.0,
              p.My.exactDouble(), p.TetaY.exactDouble(), p.FiY.exactDouble() * 1000.0,
              p.Inertia.exactDouble()}) {
            out.general(v, 6, sep, kColumnWidth);
        }
        out << "\n";
    }
}

std::vector<std::string> panelTexts(const CalcOutcome& outcome) {
    std::vector<std::string> panels(4);
    for (const auto& [panel, text] : outcome.statusTexts) {
        if (panel >= 0 && panel < 4) panels[static_cast<std::size_t>(panel)] = text;
    }
    return panels;
}

// A file name in a CSV field: control characters escaped, quoted where a comma, a quote or a
// blank at either end would otherwise change the columns.
std::string csvField(const std::string& text) {
    const std::string s = escapeControls(text);
    if (s.find_first_of(",\"") == std::string::npos && !s.empty() && s.front() != ' ' &&
        s.back() != ' ') {
        return s;
    }
    std::string q = "\"";
    for (const char c : s) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + "\"";
}

// Code points of a UTF-8 text, for lining up columns.
std::size_t width(const std::string& s) {
    std::size_t n = 0;
    for (const char ch : s) n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    return n;
}

void padLeft(OutputBuffer& out, const std::string& s, std::size_t w) {
    const std::size_t have = width(s);
    if (have < w) out << std::string(w - have, ' ');
    out << s;
}

}  // namespace

void writeJsonResult(OutputBuffer& out, const CalcOutcome& outcome, const PointList& points,
                     const std::string* file, std::string_view members) {
    const Results& results = *outcome.results;
    const Tshem& shem = results.Shem;
    const treact& react = results.React;
    const long double h = shem.step;
    out << '{';
    if (file) {
        out << "\"file\":";
        out.jsonString(*file) << ',';
    }
    out << "\"step\":";
    out.number(exact(h)) << ",\"modulus\":";
    out.number(exact(results.ModulUpr)) << ",\"length\":";
    out.number(exact(results.working.extent.ShaftLength)) << ",\"points_count\":";
    out.integer(shem.count()) << ",\"reactions\":{\"Rax\":";
    out.number(exact(react.Rax.Value)) << ",\"Rbx\":";
    out.number(exact(react.Rbx.Value)) << ",\"Ray\":";
    out.number(exact(react.Ray.Value)) << ",\"Rby\":";
    out.number(exact(react.Rby.Value)) << '}';
    if (!results.extraReactions.empty()) {
        std::string extra;
        appendExtraReactionsJson(extra, results);
        out << extra;
    }
    out << ",\"status\":[";
    const std::vector<std::string> panels = panelTexts(outcome);
    for (std::size_t k = 0; k < panels.size(); ++k) {
        if (k) out << ',';
        out.jsonString(panels[k]);
    }
    out << "],\"points\":[";
    const std::string_view start = file ? "{\"i\":" : "\n{\"i\":";
    const Tshem& scheme = shem;
    writeInOrder(out, points.size(), [&](OutputBuffer& rows, std::size_t first, std::size_t last) {
        writeJsonPoints(rows, scheme, points, first, last, start);
    });
    out << ']';
    if (file) {
        // A line of JSON Lines: the members' line breaks (whitespace between tokens) left out.
        for (const char c : members) {
            if (c != '\n') out << c;
        }
    } else {
        out << members;
    }
    out << "}\n";
}

void writeCsvHeader(OutputBuffer& out, bool withFile, bool withExact, bool withStrength) {
    if (withFile) out << "file,";
    out << "i,z,Mx,TetaX,FiX,My,TetaY,FiY,Inertia";
    std::string cells;
    if (withExact) appendExactCsvHeader(cells);
    if (withStrength) appendStrengthCsvHeader(cells);
    out << cells << '\n';
}

void writeCsvRows(OutputBuffer& out, const Results& results, const PointList& points,
                  const std::string* file, const ExactResults* exactResults,
                  const StrengthResults* strength) {
    const std::string name = file ? csvField(*file) + "," : std::string();
    const Tshem& scheme = results.Shem;
    writeInOrder(out, points.size(), [&](OutputBuffer& rows, std::size_t first, std::size_t last) {
        writeCsvPoints(rows, scheme, points, first, last, name, exactResults, strength);
    });
}

void writeTextResult(OutputBuffer& out, const CalcOutcome& outcome, const PointList& points,
                     const MaterialChoice& material, char sep, const std::string* file,
                     bool resultants) {
    const auto g = [sep](long double v, int digits = 6) { return formatGeneral(v, digits, sep); };
    const Results& results = *outcome.results;
    const Tshem& shem = results.Shem;
    const long double h = shem.step;
    if (file) out << text(Msg::CliFile, {escapeControls(*file)}) << "\n";
    out << text(Msg::CliShaftLength, {g(results.working.extent.ShaftLength), g(h)});
    out.integer(shem.count()) << "\n";
    out << text(Msg::CliModulus, {g(results.ModulUpr)});
    if (!material.grade.empty()) {
        out << " (" << escapeControls(material.grade) << ", " << escapeControls(material.table)
            << ")";
    }
    out << "\n\n" << text(Msg::CliReactions) << "\n";
    for (const std::string& text : panelTexts(outcome)) out << "  " << text << "\n";
    if (!results.extraReactions.empty()) {
        std::string extra;
        appendExtraReactionsText(extra, results, resultants, sep);
        out << extra;
    }
    if (points.empty()) return;
    out << "\n";
    const std::string mm = text(Msg::UnitMillimetre), nmm = text(Msg::UnitNewtonMillimetre),
                      rad = text(Msg::UnitRadian), um = text(Msg::UnitMicrometre);
    padLeft(out, "z, " + mm, kPositionWidth);
    for (const std::string& title :
         {"Mx, " + nmm, "TetaX, " + rad, "FiX, " + um, "My, " + nmm, "TetaY, " + rad, "FiY, " + um,
          "I, " + text(Msg::UnitMillimetreToTheFourth)}) {
        padLeft(out, title, kColumnWidth);
    }
    out << "\n";
    const Tshem& scheme = shem;
    writeInOrder(out, points.size(), [&](OutputBuffer& rows, std::size_t first, std::size_t last) {
        writeTextPoints(rows, scheme, points, first, last, sep);
    });
}

}  // namespace kordel
