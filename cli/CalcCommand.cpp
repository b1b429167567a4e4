// kordeld-calc: options, loading the shaft and the modulus, the calculation, and the three output
// formats (text for a person, JSON and CSV for scripts).
#include "cli/CalcCommand.h"

#include "cli/ExactOutput.h"
#include "files/MaterialTable.h"
#include "files/ShaftFile.h"
#include "model/Objects.h"
#include "solver/Calculation.h"
#include "solver/Scheme.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>

namespace kordel {

extern const unsigned char kShippedMaterialTable[];
extern const std::size_t kShippedMaterialTableSize;

namespace {

constexpr const char* kProgram = "kordeld-calc";

enum class Format { Text, Json, Csv };

struct Options {
    std::optional<std::string> file;
    std::optional<int> sample;
    std::optional<long double> step;
    std::optional<long double> modulus;
    std::optional<std::string> materials;
    std::optional<std::string> grade;
    bool resultants = false;
    std::optional<char> decimal;
    bool allPoints = false;
    std::vector<long double> positions;  // --points Z1;Z2;... in mm
    bool pointsGiven = false;
    Format format = Format::Text;
    std::optional<int> writeSample;
    std::string writePath;
    bool help = false;
    ExactRequest exact;  // --exact, --summary, --limits
};

// Wrong usage: the message names what is wrong.
struct UsageError {
    std::string message;
};

long double number(const std::string& option, const std::string& text) {
    long double v = 0;
    if (!TryStrToFloat(text, '.', v)) {
        throw UsageError{option + ": '" + text + "' не число (число пишется с точкой: 0.001)"};
    }
    return v;
}

// A step or a modulus: a number whose six-byte real is greater than zero.
long double positive(const std::string& option, const std::string& text) {
    const Real48 v = number(option, text);
    if (!(v > 0.0L)) throw UsageError{option + ": '" + text + "' должно быть больше нуля"};
    return v;
}

int integer(const std::string& option, const std::string& text) {
    int v = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) {
        throw UsageError{option + ": '" + text + "' не целое число"};
    }
    return v;
}

std::vector<long double> positionList(const std::string& text) {
    std::vector<long double> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        const std::string item = text.substr(start, end - start);
        if (item.find_first_not_of(' ') != std::string::npos)
            out.push_back(number("--points", item));
        start = end + 1;
    }
    return out;
}

Options parse(const std::vector<std::string>& args) {
    Options o;
    bool anyCalcOption = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inlineValue;
        if (arg.rfind("--", 0) == 0) {
            const std::size_t eq = arg.find('=');
            if (eq != std::string::npos) {
                inlineValue = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
            }
        }
        const auto value = [&]() -> std::string {
            if (inlineValue) return *inlineValue;
            if (i + 1 >= args.size()) throw UsageError{arg + ": не задано значение"};
            return args[++i];
        };
        const auto once = [&](bool given) {
            if (given) throw UsageError{arg + " задан дважды"};
        };
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--sample") {
            once(o.sample.has_value());
            o.sample = integer(arg, value());
        } else if (arg == "--step") {
            once(o.step.has_value());
            o.step = positive(arg, value());
            anyCalcOption = true;
        } else if (arg == "--modulus") {
            once(o.modulus.has_value());
            o.modulus = positive(arg, value());
            anyCalcOption = true;
        } else if (arg == "--materials") {
            once(o.materials.has_value());
            o.materials = value();
            anyCalcOption = true;
        } else if (arg == "--grade") {
            once(o.grade.has_value());
            o.grade = value();
            anyCalcOption = true;
        } else if (arg == "--resultants") {
            o.resultants = true;
            anyCalcOption = true;
        } else if (arg == "--decimal") {
            once(o.decimal.has_value());
            const std::string sep = value();
            if (sep.size() != 1 || static_cast<unsigned char>(sep[0]) < 0x20 ||
                static_cast<unsigned char>(sep[0]) > 0x7E) {
                throw UsageError{
                    "--decimal: разделитель должен быть одним знаком, например , или ."};
            }
            o.decimal = sep[0];
            anyCalcOption = true;
        } else if (arg == "--points") {
            once(o.pointsGiven);
            o.pointsGiven = true;
            const std::string list = value();
            if (list == "all") {
                o.allPoints = true;
            } else {
                o.positions = positionList(list);
            }
            anyCalcOption = true;
        } else if (arg == "--format") {
            const std::string f = value();
            if (f == "text") {
                o.format = Format::Text;
            } else if (f == "json") {
                o.format = Format::Json;
            } else if (f == "csv") {
                o.format = Format::Csv;
            } else {
                throw UsageError{"--format: ожидается text, json или csv, а не '" + f + "'"};
            }
            anyCalcOption = true;
        } else if (arg == "--write-sample") {
            once(o.writeSample.has_value());
            o.writeSample = integer(arg, value());
            if (i + 1 >= args.size()) throw UsageError{"--write-sample: не задан файл"};
            o.writePath = args[++i];
        } else if (arg == "--exact" || arg == "--summary" || arg == "--limits") {
            try {
                ParseExactOption(arg, value, o.exact);
            } catch (const ExactUsageError& e) {
                throw UsageError{e.what()};
            }
            anyCalcOption = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw UsageError{"неизвестный параметр " + arg};
        } else {
            if (o.file) throw UsageError{"задано больше одного файла вала"};
            o.file = arg;
        }
    }
    if (o.help) return o;
    if (o.writeSample) {
        if (o.file || o.sample || anyCalcOption) {
            throw UsageError{"--write-sample не сочетается с другими параметрами"};
        }
        return o;
    }
    if (o.file && o.sample) throw UsageError{"задайте либо файл вала, либо --sample, но не оба"};
    if (!o.file && !o.sample) throw UsageError{"не задан вал: файл .val или --sample N"};
    if (o.modulus && (o.materials || o.grade)) {
        throw UsageError{"--modulus не сочетается с --materials и --grade"};
    }
    return o;
}

// The user's copy of the table, made from the copy built into the program (as the desktop
// program makes it from its resources).
void createUserCopy(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(kShippedMaterialTable),
            static_cast<std::streamsize>(kShippedMaterialTableSize));
    if (!f) throw EFileError("Не удалось создать " + path);
}

struct Material {
    std::string grade;  // empty when the modulus was given
    std::string table;
};

// The modulus from the options: given, or the grade's (the first grade without --grade) of the
// table given or found as the program finds it.
Material chooseModulus(const Options& o) {
    if (o.modulus) {
        ModulUpr = *o.modulus;
        return {};
    }
    const std::string path = o.materials ? *o.materials : LocateMaterialTable(createUserCopy);
    MaterialTable table;
    table.Open(path);
    int row = 0;
    if (o.grade) {
        row = table.Locate(*o.grade);
        if (row < 0) throw UsageError{"марки '" + *o.grade + "' нет в таблице материалов " + path};
    } else if (table.RecordCount() == 0) {
        throw ETableError("Таблица материалов " + path + " пуста");
    }
    ModulUpr = table.Modulus(row);
    return {table.Grade(row), path};
}

std::string num17(long double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", static_cast<double>(v));
    return buf;
}

std::string jsonString(const std::string& s) {
    std::string out = "\"";
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

// Code points of a UTF-8 text, for lining up columns.
std::size_t width(const std::string& s) {
    std::size_t n = 0;
    for (const char ch : s) n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    return n;
}

std::string padLeft(const std::string& s, std::size_t w) {
    const std::size_t have = width(s);
    return have >= w ? s : std::string(w - have, ' ') + s;
}

// The scheme points to print, in the order asked: every point, or the point of each listed
// position (Round(z / step)); positions outside the scheme give nothing, as in the report.
std::vector<std::int64_t> selectedPoints(const Options& o) {
    std::vector<std::int64_t> points;
    const std::int64_t n = Shem->Count();
    if (o.allPoints) {
        points.reserve(static_cast<std::size_t>(n));
        for (std::int64_t i = 0; i < n; ++i) points.push_back(i);
        return points;
    }
    const long double h = Shem->step;
    for (const long double z : o.positions) {
        if (PointInScheme(z, h, n)) points.push_back(PointOf(z, h));
    }
    return points;
}

std::vector<std::string> panelTexts(const CalcOutcome& outcome) {
    std::vector<std::string> panels(4);
    for (const auto& [panel, text] : outcome.statusTexts) {
        if (panel >= 0 && panel < 4) panels[static_cast<std::size_t>(panel)] = text;
    }
    return panels;
}

void writeJson(std::ostream& out, const CalcOutcome& outcome, const std::vector<std::int64_t>& pts,
               const std::string& exactMembers) {
    const long double h = Shem->step;
    out << "{\"step\":" << num17(h) << ",\"modulus\":" << num17(ModulUpr)
        << ",\"length\":" << num17(ShaftLength) << ",\"points_count\":" << Shem->Count()
        << ",\"reactions\":{\"Rax\":" << num17(React->Rax.Value)
        << ",\"Rbx\":" << num17(React->Rbx.Value) << ",\"Ray\":" << num17(React->Ray.Value)
        << ",\"Rby\":" << num17(React->Rby.Value) << "},\"status\":[";
    const std::vector<std::string> panels = panelTexts(outcome);
    for (std::size_t k = 0; k < panels.size(); ++k) out << (k ? "," : "") << jsonString(panels[k]);
    out << "],\"points\":[";
    for (std::size_t k = 0; k < pts.size(); ++k) {
        const std::int64_t i = pts[k];
        const TshemPoint& p = (*Shem)[static_cast<std::size_t>(i)];
        out << (k ? "," : "") << "\n{\"i\":" << i
            << ",\"z\":" << num17(static_cast<long double>(i) * h) << ",\"Mx\":" << num17(p.Mx)
            << ",\"TetaX\":" << num17(p.TetaX) << ",\"FiX\":" << num17(p.FiX)
            << ",\"My\":" << num17(p.My) << ",\"TetaY\":" << num17(p.TetaY)
            << ",\"FiY\":" << num17(p.FiY) << ",\"Inertia\":" << num17(p.Inertia) << "}";
    }
    out << "]" << exactMembers << "}\n";
}

void writeCsv(std::ostream& out, const std::vector<std::int64_t>& pts, const ExactResults* exact) {
    const long double h = Shem->step;
    std::string extra;
    if (exact) AppendExactCsvHeader(extra);
    out << "i,z,Mx,TetaX,FiX,My,TetaY,FiY,Inertia" << extra << "\n";
    for (const std::int64_t i : pts) {
        const TshemPoint& p = (*Shem)[static_cast<std::size_t>(i)];
        out << i << ',' << num17(static_cast<long double>(i) * h) << ',' << num17(p.Mx) << ','
            << num17(p.TetaX) << ',' << num17(p.FiX) << ',' << num17(p.My) << ',' << num17(p.TetaY)
            << ',' << num17(p.FiY) << ',' << num17(p.Inertia);
        extra.clear();
        if (exact) AppendExactCsvCells(extra, *exact, i);
        out << extra << '\n';
    }
}

void writeText(std::ostream& out, const CalcOutcome& outcome, const std::vector<std::int64_t>& pts,
               const Material& material, char sep) {
    const auto g = [sep](long double v, int digits = 6) { return FormatGeneral(v, digits, sep); };
    const long double h = Shem->step;
    out << "Длина вала " << g(ShaftLength) << " мм, шаг " << g(h) << " мм, точек " << Shem->Count()
        << "\n";
    out << "Модуль упругости " << g(ModulUpr) << " Н/мм²";
    if (!material.grade.empty()) out << " (" << material.grade << ", " << material.table << ")";
    out << "\n\nРеакции опор:\n";
    for (const std::string& text : panelTexts(outcome)) out << "  " << text << "\n";
    if (pts.empty()) return;
    const std::size_t w = 13;
    out << "\n"
        << padLeft("z, мм", 10) << padLeft("Mx, Н·мм", w) << padLeft("TetaX, рад", w)
        << padLeft("FiX, мкм", w) << padLeft("My, Н·мм", w) << padLeft("TetaY, рад", w)
        << padLeft("FiY, мкм", w) << padLeft("I, мм⁴", w) << "\n";
    for (const std::int64_t i : pts) {
        const TshemPoint& p = (*Shem)[static_cast<std::size_t>(i)];
        out << padLeft(g(static_cast<long double>(i) * h), 10) << padLeft(g(p.Mx), w)
            << padLeft(g(p.TetaX), w) << padLeft(g(p.FiX * 1000.0L), w) << padLeft(g(p.My), w)
            << padLeft(g(p.TetaY), w) << padLeft(g(p.FiY * 1000.0L), w) << padLeft(g(p.Inertia), w)
            << "\n";
    }
}

}  // namespace

std::string CalcUsage() {
    return R"(Использование:
  kordeld-calc [параметры] ФАЙЛ.val
  kordeld-calc --sample N [параметры]
  kordeld-calc --write-sample N ФАЙЛ.val

Рассчитывает изгибающие моменты, углы поворота сечений и прогибы ступенчатого вала на двух опорах
и реакции опор. Числа в параметрах пишутся с точкой (0.001) и округляются до шестибайтового
вещественного, как значения программы.

Вал:
  ФАЙЛ.val              файл вала программы
  --sample N            демовал N (1, 2; любое другое N - демовал 3)
  --write-sample N ФАЙЛ записать демовал N в файл вала и закончить

Расчет:
  --step H              шаг расчета, мм (по умолчанию 1; любое положительное значение)
  --modulus E           модуль упругости, Н/мм² (больше нуля)
  --materials ФАЙЛ.dbf  таблица материалов (по умолчанию material.dbf текущей папки, иначе копия
                        пользователя, как у программы)
  --grade МАРКА         марка стали из таблицы (по умолчанию первая марка таблицы)
                        Без --modulus модуль берется из таблицы материалов.

Вывод:
  --resultants          реакции как равнодействующие с углом (по умолчанию проекции)
  --decimal ЗНАК        десятичный разделитель текстов реакций и текстового вывода
                        (по умолчанию разделитель языковых настроек пользователя)
  --points all|Z1;Z2;…  точки схемы для вывода: все или ближайшие к позициям Z, мм
                        (позиции вне схемы пропускаются; по умолчанию ни одной)
  --format text|json|csv
                        формат вывода (по умолчанию text):
                        text - для человека: длина, шаг, модуль, тексты реакций и таблица точек,
                          прогибы в мкм;
                        json - {"step", "modulus", "length", "points_count",
                          "reactions": {"Rax", "Rbx", "Ray", "Rby"}, "status": [тексты панелей
                          0-3], "points": [{"i", "z", "Mx", "TetaX", "FiX", "My", "TetaY", "FiY",
                          "Inertia"}]};
                        csv - строка заголовка i,z,Mx,TetaX,FiX,My,TetaY,FiY,Inertia и строка на
                          точку.
                        В json и csv числа - точные хранимые значения с точкой, читаемые обратно
                        в то же double: мм, Н, Н·мм, Н/мм², рад, мм⁴; прогибы FiX, FiY в мм;
                        i - номер точки схемы, z = i × шаг.
  --help                эта справка

)" + ExactUsage() +
           R"(

Коды завершения:
  0  расчет выполнен
  1  файл вала или таблица материалов не прочитаны или не записаны
  2  неверные параметры (с этой справкой)
  3  расчет отклонен или невозможен: причины в стандартном потоке ошибок, по одной в строке
)";
}

int RunCalcCommand(const std::vector<std::string>& args, char localeSeparator, std::ostream& out,
                   std::ostream& err) {
    Options o;
    try {
        o = parse(args);
    } catch (const UsageError& e) {
        err << kProgram << ": " << e.message << "\n\n" << CalcUsage();
        return kExitUsage;
    }
    if (o.help) {
        out << CalcUsage();
        return kExitSolved;
    }
    if (o.writeSample) {
        try {
            LoadSampleShaft(*o.writeSample);
            WriteShaftFile(o.writePath);
        } catch (const KordelError& e) {
            err << kProgram << ": " << e.what() << "\n";  // the file error names the file
            return kExitFileError;
        }
        return kExitSolved;
    }

    Material material;
    try {
        if (o.file) {
            ReadShaftFile(*o.file);
        } else {
            LoadSampleShaft(*o.sample);
        }
    } catch (const EReadError& e) {
        err << kProgram << ": " << *o.file << ": " << e.what() << "\n";
        return kExitFileError;
    } catch (const KordelError& e) {
        err << kProgram << ": " << e.what() << "\n";  // the file error names the file
        return kExitFileError;
    }
    Shag = o.step.value_or(1.0L);
    try {
        material = chooseModulus(o);
    } catch (const UsageError& e) {
        err << kProgram << ": " << e.message << "\n\n" << CalcUsage();
        return kExitUsage;
    } catch (const KordelError& e) {
        err << kProgram << ": " << e.what() << "\n";
        return kExitFileError;
    }

    const char sep = o.decimal.value_or(localeSeparator);
    CalcOutcome outcome;
    try {
        outcome = Calculate(o.resultants, sep);
    } catch (const KordelError& e) {
        err << e.what() << "\n";
        return kExitRefused;
    }
    if (!outcome.solved) {
        for (const std::string& text : outcome.refusals) err << text << "\n";
        return kExitRefused;
    }

    std::optional<ExactResults> exact;
    if (o.exact.any()) {
        std::vector<std::string> refusals;
        try {
            exact = ComputeExact(o.exact, refusals);
        } catch (const KordelError& e) {
            err << e.what() << "\n";
            return kExitRefused;
        }
        if (!exact) {
            for (const std::string& text : refusals) err << text << "\n";
            return kExitRefused;
        }
    }

    const std::vector<std::int64_t> pts = selectedPoints(o);
    std::string exactText;
    switch (o.format) {
        case Format::Json:
            if (exact) AppendExactJson(exactText, o.exact, *exact, pts);
            writeJson(out, outcome, pts, exactText);
            break;
        case Format::Csv:
            writeCsv(out, pts, o.exact.exact && exact ? &*exact : nullptr);
            break;
        case Format::Text:
            writeText(out, outcome, pts, material, sep);
            if (exact) AppendExactText(exactText, o.exact, *exact, pts, sep);
            out << exactText;
            break;
    }
    out.flush();
    if (!out) {
        err << kProgram << ": не удалось записать результат\n";
        return kExitFileError;
    }
    return kExitSolved;
}

}  // namespace kordel
