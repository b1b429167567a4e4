// Reading kordeld-calc's options; the help text lists every one of them.
#include "cli/CalcOptions.h"

#include "model/Numbers.h"
#include "model/Real48.h"
#include "model/TextEscape.h"

#include <charconv>
#include <set>
#include <string_view>

#ifndef KORDEL_VERSION
#define KORDEL_VERSION "unknown"
#endif

namespace kordel {

namespace {

// A value from the command line as a message quotes it: cut when long. The message is escaped
// where it is written.
std::string shown(const std::string& text) { return cutForMessage(text); }

// Whether a text that is no number by the program's rule has a number's form all the same: then
// its magnitude is what the six-byte real cannot hold.
bool beyondRange(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string_view::npos) {
        return false;
    }
    long double v = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    return res.ptr == text.data() + text.size() &&
           (res.ec == std::errc() || res.ec == std::errc::result_out_of_range);
}

long double number(const std::string& option, const std::string& text) {
    long double v = 0;
    if (!tryStrToFloat(text, '.', v)) {
        if (beyondRange(text)) {
            throw UsageError{option + ": " + kordel::text(Msg::NumberOutOfRange, {shown(text)})};
        }
        throw UsageError{kordel::text(Msg::CliNotANumber, {option, shown(text)})};
    }
    return v;
}

// A step or a modulus: a number whose six-byte real is greater than zero.
long double positive(const std::string& option, const std::string& text) {
    const Real48 v = number(option, text);
    if (!(v > 0.0L)) throw UsageError{kordel::text(Msg::CliNotPositive, {option, shown(text)})};
    return v;
}

int integer(const std::string& option, const std::string& text) {
    int v = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) {
        throw UsageError{kordel::text(Msg::CliNotAnInteger, {option, shown(text)})};
    }
    return v;
}

// The options without a value, and those with one (or two: --convert, --write-sample).
bool isFlag(const std::string& arg) {
    return arg == "--help" || arg == "--version" || arg == "--resultants" || arg == "--exact" ||
           arg == "--summary" || arg == "--critical-speed" || isStrengthFlag(arg);
}

bool takesValue(const std::string& arg) {
    for (const char* option :
         {"--sample", "--step", "--modulus", "--materials", "--grade", "--decimal", "--points",
          "--format", "--write-sample", "--convert", "--limits", "--jobs", "--language"}) {
        if (arg == option) return true;
    }
    return strengthTakesValue(arg);
}

// Positions apart by ';' or ',' (a comma needs no quoting in a shell).
std::vector<long double> positionList(const std::string& text) {
    std::vector<long double> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(";,", start);
        if (end == std::string::npos) end = text.size();
        const std::string item = text.substr(start, end - start);
        if (item.find_first_not_of(' ') != std::string::npos)
            out.push_back(number("--points", item));
        start = end + 1;
    }
    return out;
}

}  // namespace

CalcOptions parseCalcOptions(const std::vector<std::string>& args) {
    CalcOptions o;
    bool anyCalcOption = false;
    std::set<std::string> given;  // the options met so far: each may be given once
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
        if (arg == "-h") arg = "--help";
        const auto value = [&]() -> std::string {
            if (inlineValue) return *inlineValue;
            if (i + 1 >= args.size()) throw UsageError{text(Msg::CliNoValue, {arg})};
            return args[++i];
        };
        if (isFlag(arg) && inlineValue) {
            throw UsageError{text(Msg::CliFlagWithValue, {arg, shown(*inlineValue)})};
        }
        if ((isFlag(arg) || takesValue(arg)) && !given.insert(arg).second) {
            throw UsageError{text(Msg::CliGivenTwice, {arg})};
        }
        if (arg == "--help") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--sample") {
            o.sample = integer(arg, value());
        } else if (arg == "--step") {
            o.step = positive(arg, value());
            anyCalcOption = true;
        } else if (arg == "--modulus") {
            o.modulus = positive(arg, value());
            anyCalcOption = true;
        } else if (arg == "--materials") {
            o.materials = value();
            anyCalcOption = true;
        } else if (arg == "--grade") {
            o.grade = value();
            anyCalcOption = true;
        } else if (arg == "--resultants") {
            o.resultants = true;
            anyCalcOption = true;
        } else if (arg == "--decimal") {
            // The program's texts know two separators; any other character would read as a
            // digit, a sign or a list's separator in its numbers.
            const std::string sep = value();
            if (sep != "," && sep != ".") {
                throw UsageError{text(Msg::CliDecimalExpected, {shown(sep)})};
            }
            o.decimal = sep[0];
            anyCalcOption = true;
        } else if (arg == "--points") {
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
                o.format = OutputFormat::Text;
            } else if (f == "json") {
                o.format = OutputFormat::Json;
            } else if (f == "csv") {
                o.format = OutputFormat::Csv;
            } else {
                throw UsageError{text(Msg::CliFormatExpected, {shown(f)})};
            }
            anyCalcOption = true;
        } else if (arg == "--jobs") {
            o.jobs = integer(arg, value());
            if (*o.jobs < 1) {
                throw UsageError{text(Msg::CliJobsAtLeastOne, {shown(std::to_string(*o.jobs))})};
            }
            anyCalcOption = true;
        } else if (arg == "--language") {
            const std::string name = value();
            o.language = languageNamed(name);
            if (!o.language) throw UsageError{text(Msg::CliLanguageExpected, {shown(name)})};
        } else if (arg == "--write-sample") {
            o.writeSample = integer(arg, value());
            if (i + 1 >= args.size()) throw UsageError{text(Msg::CliWriteSampleNoFile)};
            o.writePath = args[++i];
        } else if (arg == "--convert") {
            if (inlineValue || i + 2 >= args.size()) {
                throw UsageError{text(Msg::CliConvertTwoFiles)};
            }
            o.convert = {args[i + 1], args[i + 2]};
            i += 2;
        } else if (arg == "--exact" || arg == "--summary" || arg == "--limits" ||
                   arg == "--critical-speed") {
            try {
                parseExactOption(arg, value, o.exact);
            } catch (const ExactUsageError& e) {
                throw UsageError{e.what()};
            }
            anyCalcOption = true;
        } else if (isStrengthFlag(arg) || strengthTakesValue(arg)) {
            try {
                parseStrengthOption(arg, isStrengthFlag(arg) ? std::string() : value(), o.strength);
            } catch (const StrengthUsageError& e) {
                throw UsageError{e.what()};
            }
            anyCalcOption = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw UsageError{text(Msg::CliUnknownOption, {shown(arg)})};
        } else {
            if (arg == "-" && !o.inputs.empty()) {
                for (const std::string& in : o.inputs) {
                    if (in == "-") throw UsageError{text(Msg::CliStdinTwice)};
                }
            }
            o.inputs.push_back(arg);
        }
    }
    if (o.help || o.version) return o;
    if (o.writeSample || o.convert) {
        if (!o.inputs.empty() || o.sample || anyCalcOption || (o.writeSample && o.convert)) {
            throw UsageError{text(Msg::CliAlone, {o.convert ? "--convert" : "--write-sample"})};
        }
        return o;
    }
    if (!o.inputs.empty() && o.sample) {
        throw UsageError{text(Msg::CliFilesOrSample)};
    }
    if (o.inputs.empty() && !o.sample) {
        throw UsageError{text(Msg::CliNoShaft)};
    }
    if (o.modulus && (o.materials || o.grade)) {
        throw UsageError{text(Msg::CliModulusWithTable)};
    }
    if (o.exact.criticalSpeed && o.format == OutputFormat::Csv) {
        throw UsageError{text(Msg::CliCriticalSpeedNotInCsv)};
    }
    return o;
}

std::optional<Language> languageOfArguments(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--language")
            return i + 1 < args.size() ? languageNamed(args[i + 1]) : std::nullopt;
        if (args[i].rfind("--language=", 0) == 0) return languageNamed(args[i].substr(11));
    }
    return std::nullopt;
}

std::string calcVersion() { return std::string("kordeld-calc ") + KORDEL_VERSION + "\n"; }

std::string calcUsage() {
    if (textLanguage() == Language::English) return calcUsageEnglish();
    return R"(Использование:
  kordeld-calc [параметры] ФАЙЛ... (ФАЙЛ.val, ФАЙЛ.json или - для стандартного ввода)
  kordeld-calc --sample N [параметры]
  kordeld-calc --write-sample N ФАЙЛ.val|ФАЙЛ.json
  kordeld-calc --convert ИЗ В

Рассчитывает изгибающие моменты, углы поворота сечений и прогибы ступенчатого вала и реакции
опор; по запросу - точное решение, сводку результатов, критическую частоту вращения и проверку
прочности. Числа в параметрах пишутся с точкой (0.001) и округляются до шестибайтового
вещественного, как значения программы (по модулю до 1.7e38). Каждый параметр задается не более
одного раза; --resultants, --exact, --summary, --critical-speed, --strength, --help и --version
значения не имеют.

Вал на двух жестких опорах с сосредоточенными силами и моментами рассчитывается по шагам, как
в программе. Вал с промежуточными или упругими опорами, распределенными нагрузками, массами или
собственным весом (их хранит только описание .json) решается точно: в точках схемы - точное
решение (момент под распределенной нагрузкой - его точная кривая), погрешности шага нет;
опоры A и B - первые две опоры списка (A - с меньшей Z), реакции промежуточных опор - в
"extra_reactions". Вес масс и собственный вес вала действуют в вертикальной плоскости вниз
(против X), g = 9.81 м/с².

Вал:
  ФАЙЛ...               файлы вала: .val - файл программы, .json - описание вала в тексте;
                        - читает вал со стандартного ввода (формат по первым байтам).
                        Читаются только обычные файлы (не папки, каналы и устройства): файл
                        .val - до 440000000 байт, описание .json - до 1300000000 байт
  --sample N            демовал N (1, 2; любое другое N - демовал 3)
  --write-sample N ФАЙЛ записать демовал N в файл вала (.json - описанием) и закончить
  --convert ИЗ В        переписать вал из файла ИЗ в файл В, формат В по расширению (.json -
                        описание вала, иначе файл .val); ИЗ может быть - (стандартный ввод)
                        ФАЙЛ и В могут быть - : описание вала на стандартный вывод

Расчет:
  --step H              шаг расчета, мм (по умолчанию 1; любое положительное значение)
  --modulus E           модуль упругости, Н/мм² (больше нуля)
  --materials ФАЙЛ.dbf  таблица материалов (по умолчанию material.dbf текущей папки, иначе копия
                        пользователя, как у программы)
  --grade МАРКА         марка стали из таблицы (по умолчанию первая марка таблицы)
                        Без --modulus модуль берется из таблицы материалов.
                        Плотность (собственный вес вала, его масса в критической частоте) - из
                        данных прочности марки (поле Density таблицы), если они есть, иначе
                        7850 кг/м³ (сталь); с --modulus - 7850 кг/м³.

Вывод:
  --resultants          реакции как равнодействующие с углом (по умолчанию проекции)
  --decimal ,|.         десятичный разделитель текстов реакций и текстового вывода: запятая
                        или точка (по умолчанию разделитель языковых настроек пользователя)
  --points all|Z1,Z2,…  точки схемы для вывода: все или ближайшие к позициям Z, мм, через
                        запятую или точку с запятой (позиции вне схемы пропускаются; по
                        умолчанию ни одной)
  --format text|json|csv
                        формат вывода (по умолчанию text):
                        text - для человека: длина, шаг, модуль, тексты реакций (и реакций
                          промежуточных опор) и таблица точек, прогибы в мкм;
                        json - {"step", "modulus", "length", "points_count",
                          "reactions": {"Rax", "Rbx", "Ray", "Rby"}, "extra_reactions": [{"Z",
                          "Rx", "Ry"}] (только у вала с промежуточными опорами, по порядку их
                          списка), "status": [тексты панелей 0-3], "points": [{"i", "z", "Mx",
                          "TetaX", "FiX", "My", "TetaY", "FiY", "Inertia"}]};
                        csv - строка заголовка i,z,Mx,TetaX,FiX,My,TetaY,FiY,Inertia и строка на
                          точку.
                        В json и csv числа - точные хранимые значения с точкой, кратчайшие
                        записи, читаемые обратно в то же double: мм, Н, Н·мм, Н/мм², рад, мм⁴;
                        прогибы FiX, FiY в мм; i - номер точки схемы, z = i × шаг.
  --language ru|en      язык сообщений, справки и текстового вывода: русский (по умолчанию)
                        или английский
  --help                эта справка
  --version             версия программы

)" + exactUsage() +
           "\n" + strengthUsage() + R"(
Знаки и плоскости:
  X - поперечная ось вертикальной плоскости (вверх), Y - горизонтальной, z - ось вала от
  левого торца первого участка; буква X или Y в имени величины - ее плоскость (Mx, TetaX,
  FiX, Rax).

        X ^            F < 0 (вниз)
          |                 |
          |   M > 0 (против  v
          |   часовой)
       ---+---A=====================B---> z
          |    \ Teta A < 0        / Teta B > 0
          |     `---- Fi < 0 ----'
          |   Mx < 0 в пролете под нагрузкой вниз

  Сила со знаком плюс действует вдоль X (Y) и дает прогиб со знаком плюс; сосредоточенный
  момент со знаком плюс направлен против часовой стрелки (от z к X); углы TetaX, TetaY -
  наклон линии прогиба dFi/dz со знаком. Изгибающий момент Mx, My - момент учебника со
  знаком минус: в учебнике положителен момент, при котором вал провисает, здесь под силой F
  в пролете l (расстояния a и b до опор) Mx = F·a·b/l, для силы вниз - отрицательный.
  Пример с формулами учебника - в validation.md документации программы (share/doc/kordeld).

Несколько файлов:
  Каждый файл рассчитывается отдельно с одними параметрами; ошибка в одном файле не мешает
  остальным. json выводит по объекту на строку (JSON Lines) с ключом "file" первым, csv -
  столбец file первым, text - заголовок "Файл: ИМЯ" перед каждым валом. Сообщения об ошибках
  имеют вид "kordeld-calc: ФАЙЛ: причина"; код завершения - наибольший из кодов файлов.
  --jobs N              рассчитывать до N файлов одновременно (по умолчанию - по числу ядер
                        процессора); вывод и сообщения - в порядке файлов, те же, что при
                        расчете по одному. С --jobs 1 вывод каждого вала пишется сразу, без
                        накопления в памяти.

Коды завершения:
  0  расчет выполнен
  1  файл вала или таблица материалов не прочитаны или не записаны (в том числе стандартный
     ввод или вывод; файл, для чтения которого не хватило памяти)
  2  неверные параметры (одна строка сообщения и ссылка на --help)
  3  расчет отклонен или невозможен: причины в стандартном потоке ошибок, по одной в строке
  4  не хватило памяти для расчета или вывода (шаг крупнее - точек схемы меньше)
  5  внутренняя ошибка программы
  Каждое сообщение - одна строка; управляющие знаки в нем записаны как \xHH.
)";
}

}  // namespace kordel
