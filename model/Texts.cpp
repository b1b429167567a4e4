// The tables of the core's texts, one column per language.
#include "model/Texts.h"

#include <array>
#include <atomic>
#include <cstddef>

namespace kordel {

namespace {

std::atomic<Language> chosenLanguage{Language::Russian};

struct Entry {
    Msg id;
    const char* russian;
    const char* english;
};

// clang-format off
constexpr Entry kTable[] = {
    {Msg::Plain,                     "{0}",                                  "{0}"},
    {Msg::KindSegment,               "Цилиндр/конус",                        "Segment"},
    {Msg::KindBore,                  "Отверстие",                            "Bore"},
    {Msg::KindSupport,               "Опора",                                "Support"},
    {Msg::KindForce,                 "Сила",                                 "Force"},
    {Msg::KindMoment,                "Момент",                               "Moment"},
    {Msg::KindTorque,                "Крутящий момент",                      "Torque"},
    {Msg::KindAxialForce,            "Осевая сила",                          "Axial force"},
    {Msg::KindExtraSupport,          "Промежуточная опора",                  "Intermediate support"},
    {Msg::KindDistributedLoad,       "Распределенная нагрузка",              "Distributed load"},
    {Msg::KindMass,                  "Масса",                                "Mass"},
    {Msg::KindConcentrator,          "Концентратор",                         "Concentrator"},
    {Msg::NoGeometry,                "У вала нет геометрии",                 "The shaft has no geometry"},
    {Msg::NoSupports,                "У вала нет опор",                      "The shaft has no supports"},
    {Msg::NotLoaded,                 "Вал не нагружен",                      "The shaft is not loaded"},
    {Msg::TwoSupportsNeeded,         "У вала должно быть две опоры",         "The shaft must have two supports"},
    {Msg::SupportsCoincide,          "Опоры вала совпадают",                 "The supports of the shaft coincide"},
    {Msg::SupportsOnOnePoint,        "Опоры вала совпадают при шаге {0} мм: обе приходятся на одну точку расчетной "
                                     "схемы. Выберите шаг мельче расстояния между опорами",
                                     "The supports of the shaft coincide at the integration step of {0} mm: both fall on one point "
                                     "of the calculation scheme. Choose a step finer than the distance between the "
                                     "supports"},
    {Msg::NoModulus,                 "Не задан модуль упругости материала",  "The modulus of elasticity of the material is not set"},
    {Msg::ModulusNotPositive,        "Модуль упругости должен быть больше нуля", "The modulus of elasticity must be greater than zero"},
    {Msg::NoStep,                    "Не выбран шаг расчета",                "No integration step is chosen"},
    {Msg::LengthNotPositive,         "Длина элемента должна быть больше нуля",
                                     "An element's length must be greater than zero"},
    {Msg::DiameterNotPositive,       "Диаметр элемента должен быть больше нуля",
                                     "An element's diameter must be greater than zero"},
    {Msg::StepTooFine,               "Слишком мелкий шаг для длины вала",    "The integration step is too fine for the length of the shaft"},
    {Msg::ShaftShorterThanStep,      "Вал короче шага расчета",              "The shaft is shorter than the integration step"},
    {Msg::OutsideScheme,             "{0} {1} вне расчетной схемы вала",     "{0} {1} lies outside the calculation scheme of the shaft"},
    {Msg::BoreOutsideShaft,          "Отверстие {0} выходит за пределы вала", "Bore {0} extends beyond the shaft"},
    {Msg::BoreNotSmaller,            "Отверстие не меньше сечения вала",     "A bore is not smaller than the cross-section of the shaft"},
    {Msg::ExactNotConverged,         "Точное решение не достигает точности на участке от {0} до {1} мм",
                                     "The exact solution does not reach its accuracy between {0} and {1} mm"},
    {Msg::CalculationStopped,        "Расчет остановлен",                    "Calculation stopped"},
    {Msg::SupportStiffnessNotPositive, "Жесткость опоры {0} должна быть больше нуля",
                                     "The stiffness of support {0} must be greater than zero"},
    {Msg::ExtraSupportStiffnessNotPositive, "Жесткость промежуточной опоры {0} должна быть больше нуля",
                                     "The stiffness of intermediate support {0} must be greater than zero"},
    {Msg::ElementOutsideShaft,       "{0} {1} вне вала",                     "{0} {1} lies outside the shaft"},
    {Msg::ElementBeyondShaft,        "{0} {1} выходит за пределы вала",      "{0} {1} extends beyond the shaft"},
    {Msg::DistributedLoadLength,     "Длина распределенной нагрузки {0} должна быть больше нуля",
                                     "The length of distributed load {0} must be greater than zero"},
    {Msg::MassNegative,              "Масса {0} не может быть отрицательной", "Mass {0} cannot be negative"},
    {Msg::SupportsNumberedCoincide,  "Опоры {0} и {1} совпадают",            "Supports {0} and {1} coincide"},
    {Msg::ExtraSupportsCoincide,     "Промежуточные опоры {0} и {1} совпадают",
                                     "Intermediate supports {0} and {1} coincide"},
    {Msg::ExtraSupportAtSupport,     "Промежуточная опора {0} совпадает с опорой {1}",
                                     "Intermediate support {0} coincides with support {1}"},
    {Msg::SupportsNumberedTooClose,  "Опоры {0} и {1} стоят слишком близко", "Supports {0} and {1} stand too close"},
    {Msg::ExtraSupportsTooClose,     "Промежуточные опоры {0} и {1} стоят слишком близко",
                                     "Intermediate supports {0} and {1} stand too close"},
    {Msg::ExtraSupportTooCloseToSupport, "Промежуточная опора {0} стоит слишком близко к опоре {1}",
                                     "Intermediate support {0} stands too close to support {1}"},
    {Msg::SupportsDoNotHold,         "Опоры не удерживают вал",              "The supports do not hold the shaft"},
    {Msg::NoDensity,                 "Не задана плотность материала",        "The density of the material is not set"},
    {Msg::DensityNotPositive,        "Плотность материала должна быть больше нуля",
                                     "The density of the material must be greater than zero"},
    {Msg::PoissonInvalid,            "Недопустимый коэффициент Пуассона",    "Poisson's ratio is out of range"},
    {Msg::NoMassForCriticalSpeed,    "Нет масс для расчета критической частоты вращения",
                                     "Nothing has mass for the critical speed"},
    {Msg::Overflow,                  "Floating point overflow",              "Floating point overflow"},
    {Msg::DivisionByZero,            "Division by zero",                     "Division by zero"},
    {Msg::InvalidOperation,          "Invalid floating point operation",     "Invalid floating point operation"},
    {Msg::ListIndexOutOfBounds,      "List index out of bounds ({0})",       "List index out of bounds ({0})"},
    {Msg::NotAFloat,                 "'{0}' is not a valid floating point value",
                                     "'{0}' is not a valid floating point value"},
    {Msg::ElementFailed,             "{0} {1}: {2}",                         "{0} {1}: {2}"},
    {Msg::ReadError,                 "Ошибка чтения",                        "Read error"},
    {Msg::ShaftFileCannotHold,       "Нельзя сохранить {0}: файл вала (.val) не хранит {1}. Сохраните вал в описании "
                                     "JSON (файл .json), которое хранит все элементы.",
                                     "Cannot save {0}: a shaft file (.val) cannot hold {1}. Save the shaft as a JSON "
                                     "description (a .json file), which holds every element."},
    {Msg::BeyondTorques,             "крутящие моменты",                     "torques"},
    {Msg::BeyondAxialForces,         "осевые силы",                          "axial forces"},
    {Msg::BeyondExtraSupports,       "промежуточные опоры",                  "intermediate supports"},
    {Msg::BeyondDistributedLoads,    "распределенные нагрузки",              "distributed loads"},
    {Msg::BeyondMasses,              "массы",                                "masses"},
    {Msg::BeyondConcentrators,       "концентраторы напряжений",             "stress concentrators"},
    {Msg::BeyondSupportStiffness,    "жесткость опор",                       "support stiffness"},
    {Msg::BeyondSelfWeightOfShaft,   "собственный вес вала",                 "the shaft's self-weight"},
    {Msg::BeyondAxialSupport,        "выбор опоры, воспринимающей осевые силы",
                                     "the choice of the support that takes the axial forces"},
    {Msg::SysNoSuchFile,             "нет такого файла",                     "no such file"},
    {Msg::SysNoAccess,               "нет доступа",                          "permission denied"},
    {Msg::SysNotPermitted,           "действие не разрешено",                "operation not permitted"},
    {Msg::SysNoSpace,                "нет места на диске",                   "no space left on the disk"},
    {Msg::SysQuota,                  "превышена дисковая квота",             "disk quota exceeded"},
    {Msg::SysReadOnly,               "диск только для чтения",               "read-only disk"},
    {Msg::SysDeviceFailed,           "сбой чтения или записи устройства",    "the device failed to read or write"},
    {Msg::SysNoMemory,               "не хватает памяти",                    "out of memory"},
    {Msg::SysFolder,                 "папка, а не файл",                     "a folder, not a file"},
    {Msg::SysNotAFolder,             "часть пути не папка",                  "a part of the path is not a folder"},
    {Msg::SysLinkLoop,               "петля символических ссылок",           "a loop of symbolic links"},
    {Msg::SysNameTooLong,            "слишком длинное имя",                  "the name is too long"},
    {Msg::SysTooLarge,               "файл слишком велик",                   "the file is too large"},
    {Msg::SysProcessFiles,           "программа открыла слишком много файлов", "the program has too many files open"},
    {Msg::SysSystemFiles,            "в системе открыто слишком много файлов", "the system has too many files open"},
    {Msg::SysNotOpen,                "файл не открыт",                       "the file is not open"},
    {Msg::SysExists,                 "файл уже существует",                  "the file already exists"},
    {Msg::SysBusy,                   "файл занят",                           "the file is busy"},
    {Msg::SysOtherDisk,              "файл на другом диске",                 "the file is on another disk"},
    {Msg::SysNoDevice,               "нет такого устройства",                "no such device"},
    {Msg::SysUnavailable,            "файл временно недоступен",             "the file is temporarily unavailable"},
    {Msg::SysInterrupted,            "операция прервана",                    "the operation was interrupted"},
    {Msg::SysStale,                  "файл сетевого диска больше недоступен", "the file on the network disk is no longer available"},
    {Msg::SysInvalid,                "недопустимая операция для этого файла", "an operation this file does not allow"},
    {Msg::SysNotEmpty,               "папка не пуста",                       "the folder is not empty"},
    {Msg::SysOther,                  "системная ошибка {0}",                 "system error {0}"},
    {Msg::NotAFilePipe,              "канал, а не файл",                     "a pipe, not a file"},
    {Msg::NotAFileSocket,            "сокет, а не файл",                     "a socket, not a file"},
    {Msg::NotAFileDevice,            "устройство, а не файл",                "a device, not a file"},
    {Msg::FileError,                 "Ошибка ввода-вывода: {0} ({1})",       "Input/output error: {0} ({1})"},
    {Msg::SourceFileTooLong,         "файл больше {0} байт: {1}",            "the file is larger than {0} bytes: {1}"},
    {Msg::SourceTooLong,             "больше {0} байт: {1}",                 "more than {0} bytes: {1}"},
    {Msg::ShaftFileBoundWhy,         "в нём больше {0} элементов, чем точек в самой подробной расчетной схеме",
                                     "it would hold more than {0} elements, more than the points of the finest "
                                     "calculation scheme"},
    {Msg::ShaftJsonBoundWhy,         "столько не занимает описание самого большого вала, который читает программа",
                                     "the description of the largest shaft the program reads is not that long"},
    {Msg::SaveFolderNotWritable,     "Нельзя сохранить {0}: в папке {1} нельзя создать файл. Вал записывается в новый "
                                     "файл рядом с прежним, который заменяется только целиком записанным{2}. Сохраните "
                                     "вал в другую папку.",
                                     "Cannot save {0}: no file can be created in the folder {1}. The shaft is written to a "
                                     "new file beside the old one, which it replaces only once it is written whole{2}. Save "
                                     "the shaft in another folder."},
    {Msg::SaveOldFileKept,           ", поэтому прежний файл не изменён",    ", so the old file is unchanged"},
    {Msg::NumberOutOfRange,          "'{0}' вне диапазона (до 1.7e38 по модулю)",
                                     "'{0}' is out of range (up to 1.7e38 in magnitude)"},
    {Msg::JsonPlace,                 "строка {0}, столбец {1}: ",            "line {0}, column {1}: "},
    {Msg::JsonNoKey,                 "нет ключа \"{0}\"",                    "no key \"{0}\""},
    {Msg::JsonUnknownKey,            "{0}: неизвестный ключ",                "{0}: unknown key"},
    {Msg::JsonRepeatedKey,           "{0}: ключ повторяется",                "{0}: the key is repeated"},
    {Msg::JsonFormatExpected,        "format: ожидается \"kordeld-shaft\"",  "format: \"kordeld-shaft\" expected"},
    {Msg::JsonAxialSupportExpected,  "{0}: ожидается \"A\" или \"B\"",       "{0}: \"A\" or \"B\" expected"},
    {Msg::JsonOneOfExpected,         "{0}: ожидается {1}",                   "{0}: {1} expected"},
    {Msg::JsonOr,                    " или ",                                " or "},
    {Msg::JsonTruncated,             "текст JSON оборван",                   "the JSON text ends too early"},
    {Msg::JsonSyntax,                "ошибка в записи JSON",                 "a syntax error in the JSON text"},
    {Msg::JsonVersionOnlyOne,        "version: поддерживается только версия 1, а не {0}",
                                     "version: only version 1 is supported, not {0}"},
    {Msg::JsonShaftExpected,         "ожидается объект описания вала",       "a shaft description object expected"},
    {Msg::JsonVersionExpected,       "version: ожидается число 1",           "version: the number 1 expected"},
    {Msg::JsonObjectExpected,        "{0}: ожидается объект",                "{0}: an object expected"},
    {Msg::JsonBoolExpected,          "{0}: ожидается true или false",        "{0}: true or false expected"},
    {Msg::JsonArrayExpected,         "{0}: ожидается массив",                "{0}: an array expected"},
    {Msg::JsonNumberExpected,        "{0}: ожидается число",                 "{0}: a number expected"},
    {Msg::JsonNulByte,               "нулевой байт в тексте JSON",           "a zero byte in the JSON text"},
    {Msg::TableNotOpened,            "Не удается открыть таблицу материалов {0} ({1})",
                                     "Cannot open the materials table {0} ({1})"},
    {Msg::TableDamaged,              "Таблица материалов повреждена: {0} ({1})",
                                     "The materials table is damaged: {0} ({1})"},
    {Msg::TableNotATable,            "Не удается открыть таблицу материалов {0}: файл не читается или не является "
                                     "таблицей dBASE",
                                     "Cannot open the materials table {0}: the file cannot be read or is not a dBASE "
                                     "table"},
    {Msg::TableHeaderVsFile,         "длина заголовка {0} байт, а длина файла {1}",
                                     "the header is {0} bytes long, the file {1}"},
    {Msg::TableFieldsUnterminated,   "описания полей не завершены",          "the field descriptions have no end"},
    {Msg::TableHeaderVsFields,       "длина заголовка {0} байт, а по описаниям полей {1}",
                                     "the header is {0} bytes long, by its field descriptions {1}"},
    {Msg::TableFieldsVsRecord,       "поля занимают {0} байт, а запись {1}", "the fields take {0} bytes, the record {1}"},
    {Msg::TableRecordsVsFile,        "в заголовке {0} записей по {1} байт, а в файле {2} байт",
                                     "the header counts {0} records of {1} bytes, the file holds {2} bytes"},
    {Msg::TableFieldOutsideRecord,   "поле {0} не помещается в запись длиной {1} байт",
                                     "field {0} does not fit in a record of {1} bytes"},
    {Msg::TableStepCreate,           "не создается новый файл рядом с таблицей", "no new file can be created beside the table"},
    {Msg::TableStepWrite,            "новый файл не записывается",           "the new file cannot be written"},
    {Msg::TableStepSync,             "новый файл не сбрасывается на диск",   "the new file cannot be flushed to the disk"},
    {Msg::TableStepRename,           "новый файл не встает на место таблицы", "the new file cannot take the table's place"},
    {Msg::TableStepUnavailable,      "таблица недоступна",                   "the table is unavailable"},
    {Msg::TableFolderNotSynced,      "Ошибка записи в таблицу материалов {0}: изменение записано, но папка не "
                                     "сбрасывается на диск ({1})",
                                     "Write error in the materials table {0}: the change is written, but the folder "
                                     "cannot be flushed to the disk ({1})"},
    {Msg::TableWriteFailed,          "Ошибка записи в таблицу материалов {0} ({1}); таблица не изменена",
                                     "Write error in the materials table {0} ({1}); the table is unchanged"},
    {Msg::TableWriteStepFailed,      "Ошибка записи в таблицу материалов {0}: {1} ({2}); таблица не изменена",
                                     "Write error in the materials table {0}: {1} ({2}); the table is unchanged"},
    {Msg::TableWriteError,           "Ошибка записи в таблицу материалов {0}", "Write error in the materials table {0}"},
    {Msg::TableLocked,               "Таблица материалов {0} занята другой программой; изменение не записано",
                                     "The materials table {0} is in use by another program; the change is not written"},
    {Msg::TableNotFound,             "Не найдена таблица материалов {0}",    "The materials table {0} is not found"},
    {Msg::TableNeedsTwoFields,       "Таблица материалов должна содержать поля марки и модуля упругости",
                                     "The materials table must hold the fields of the grade and of the modulus of "
                                     "elasticity"},
    {Msg::TableModulusNotNumeric,    "Второе поле таблицы материалов (модуль упругости) должно быть числовым",
                                     "The second field of the materials table (the modulus of elasticity) must be "
                                     "numeric"},
    {Msg::TableNotOpen,              "Таблица материалов не открыта",        "The materials table is not open"},
    {Msg::TableCannotRead,           "Не удается прочитать таблицу материалов {0}", "Cannot read the materials table {0}"},
    {Msg::TableInRecord,             "В записи {0} («{1}») таблицы материалов {2}",
                                     "In record {0} (“{1}”) of the materials table {2},"},
    {Msg::TableFieldNotANumber,      "{0} поле «{1}» не число: «{2}»",       "{0} the field “{1}” is not a number: “{2}”"},
    {Msg::TableFieldOutOfRange,      "{0} поле «{1}» вне диапазона: «{2}»",  "{0} the field “{1}” is out of range: “{2}”"},
    {Msg::TableModulusOutOfRange,    "{0} модуль упругости вне диапазона: «{1}»",
                                     "{0} the modulus of elasticity is out of range: “{1}”"},
    {Msg::TableReadOnly,             "Таблица материалов {0} открыта только для чтения: файл или его папка закрыты "
                                     "для записи",
                                     "The materials table {0} is open for reading only: the file or its folder cannot "
                                     "be written"},
    {Msg::TableModulusNotPositive,   "Модуль упругости должен быть больше нуля, а не {0}",
                                     "The modulus of elasticity must be greater than zero, not {0}"},
    {Msg::TableNumberTooWide,        "Число {0} не помещается в поле «{1}» (не более {2} знаков)",
                                     "The number {0} does not fit in the field “{1}” ({2} characters at most)"},
    {Msg::TableControlCharacter,     "Текст для поля «{0}» содержит управляющий знак с кодом {1}",
                                     "The text for the field “{0}” holds a control character with the code {1}"},
    {Msg::TableNulCharacter,         "Текст для поля «{0}» содержит нулевой знак",
                                     "The text for the field “{0}” holds a zero character"},
    {Msg::TableTextTooWide,          "Текст «{0}» не помещается в поле «{1}» (не более {2} знаков)",
                                     "The text “{0}” does not fit in the field “{1}” ({2} characters at most)"},
    {Msg::TableRebuilt,              "Таблица материалов {0} перестроена другой программой; изменение не записано. "
                                     "Нажмите «Освежить»",
                                     "The materials table {0} was rebuilt by another program; the change is not "
                                     "written. Press “Refresh”"},
    {Msg::TableRecordDeleted,        "Запись {0} таблицы материалов {1} удалена другой программой; изменение не "
                                     "записано. Нажмите «Освежить»",
                                     "Record {0} of the materials table {1} was deleted by another program; the change "
                                     "is not written. Press “Refresh”"},
    {Msg::TableFieldNotNumeric,      "Поле «{0}» таблицы материалов не числовое",
                                     "The field “{0}” of the materials table is not numeric"},
    {Msg::TableCannotCreate,         "Не удается создать таблицу материалов {0}", "Cannot create the materials table {0}"},
    {Msg::TableEmpty,                "Таблица материалов {0} пуста",         "The materials table {0} is empty"},
    {Msg::TableFileNamed,            "{0}. Файл: {1}",                       "{0}. File: {1}"},
    {Msg::TextNotUtf8,               "Текст «{0}» не в кодировке UTF-8",     "The text “{0}” is not in UTF-8"},
    {Msg::CharacterNotInCodePage,    "Знак «{0}» нельзя записать в таблицу материалов: её кодовая страница {1} его не "
                                     "содержит",
                                     "The character “{0}” cannot be written to the materials table: its code page {1} "
                                     "does not hold it"},
    {Msg::CliNotANumber,             "{0}: '{1}' не число (число пишется с точкой: 0.001)",
                                     "{0}: '{1}' is not a number (a number is written with a point: 0.001)"},
    {Msg::CliNotPositive,            "{0}: '{1}' должно быть больше нуля",   "{0}: '{1}' must be greater than zero"},
    {Msg::CliNotAnInteger,           "{0}: '{1}' не целое число",            "{0}: '{1}' is not an integer"},
    {Msg::CliNoValue,                "{0}: не задано значение",              "{0}: no value given"},
    {Msg::CliFlagWithValue,          "{0}: параметр без значения, а задано '{1}'",
                                     "{0}: the option takes no value, but '{1}' is given"},
    {Msg::CliGivenTwice,             "{0} задан дважды",                     "{0} is given twice"},
    {Msg::CliDecimalExpected,        "--decimal: ожидается , или ., а не '{0}'", "--decimal: , or . expected, not '{0}'"},
    {Msg::CliFormatExpected,         "--format: ожидается text, json или csv, а не '{0}'",
                                     "--format: text, json or csv expected, not '{0}'"},
    {Msg::CliJobsAtLeastOne,         "--jobs: '{0}' должно быть не меньше 1", "--jobs: '{0}' must be at least 1"},
    {Msg::CliLanguageExpected,       "--language: ожидается ru или en, а не '{0}'",
                                     "--language: ru or en expected, not '{0}'"},
    {Msg::CliWriteSampleNoFile,      "--write-sample: не задан файл",        "--write-sample: no file given"},
    {Msg::CliConvertTwoFiles,        "--convert: нужны два файла, ИЗ и В",   "--convert: two files are needed, FROM and TO"},
    {Msg::CliUnknownOption,          "неизвестный параметр {0}",             "unknown option {0}"},
    {Msg::CliStdinTwice,             "стандартный ввод (-) задан дважды",    "the standard input (-) is given twice"},
    {Msg::CliAlone,                  "{0} не сочетается с другими параметрами", "{0} does not go with other options"},
    {Msg::CliFilesOrSample,          "задайте либо файлы вала, либо --sample, но не оба",
                                     "give either shaft files or --sample, not both"},
    {Msg::CliNoShaft,                "не задан вал: файл .val или .json, - или --sample N",
                                     "no shaft given: a .val or .json file, - or --sample N"},
    {Msg::CliModulusWithTable,       "--modulus не сочетается с --materials и --grade",
                                     "--modulus does not go with --materials and --grade"},
    {Msg::CliLimitsBearing,          "--limits: опора '{0}': ожидается ball, roller, tapered, self или угол в рад",
                                     "--limits: support '{0}': ball, roller, tapered, self or a slope in rad expected"},
    {Msg::CliLimitsPositive,         "--limits: {0}='{1}' не положительное число",
                                     "--limits: {0}='{1}' is not a positive number"},
    {Msg::CliLimitsKeyValue,         "--limits: '{0}': ожидается КЛЮЧ=ЗНАЧЕНИЕ", "--limits: '{0}': KEY=VALUE expected"},
    {Msg::CliLimitsUnknownKey,       "--limits: неизвестный ключ '{0}'",     "--limits: unknown key '{0}'"},
    {Msg::CliStandardInput,          "стандартный ввод",                     "standard input"},
    {Msg::CliStandardOutput,         "стандартный вывод",                    "standard output"},
    {Msg::CliMoreHelp,               "Подробнее: {0} --help",                "For more, see: {0} --help"},
    {Msg::CliGradeNotInTable,        "марки '{0}' нет в таблице материалов {1}",
                                     "grade '{0}' is not in the materials table {1}"},
    {Msg::CliGradeModulus,           "марка '{0}' таблицы материалов {1}: модуль упругости должен быть больше нуля, а "
                                     "не {2}",
                                     "grade '{0}' of the materials table {1}: the modulus of elasticity must be greater "
                                     "than zero, not {2}"},
    {Msg::CliNoMemoryToCalculate,    "не хватает памяти для расчета",        "not enough memory for the calculation"},
    {Msg::CliNoMemoryPoints,         " (точек схемы: {0}; шаг крупнее - точек меньше)",
                                     " (scheme points: {0}; a coarser step gives fewer points)"},
    {Msg::CliHelpNotWritten,         "не удалось записать справку",          "the help could not be written"},
    {Msg::CliVersionNotWritten,      "не удалось записать версию",           "the version could not be written"},
    {Msg::CliResultNotWritten,       "не удалось записать результат",        "the result could not be written"},
    {Msg::CliNoMemory,               "не хватает памяти",                    "out of memory"},
    {Msg::CliInternalError,          "внутренняя ошибка программы: {0}",     "internal error of the program: {0}"},
    {Msg::CliFile,                   "Файл: {0}",                            "File: {0}"},
    {Msg::CliShaftLength,            "Длина вала {0} мм, шаг {1} мм, точек ", "Shaft length {0} mm, step {1} mm, points "},
    {Msg::CliModulus,                "Модуль упругости {0} Н/мм²",           "Modulus of elasticity {0} N/mm²"},
    {Msg::CliReactions,              "Реакции опор:",                        "Support reactions:"},
    {Msg::CliNone,                   "нет",                                  "none"},
    {Msg::CliStepError,              "Погрешность шага: X: Mx {0}, TetaX {1}, FiX {2}; Y: My {3}, TetaY {4}, FiY {5}",
                                     "Step error: X: Mx {0}, TetaX {1}, FiX {2}; Y: My {3}, TetaY {4}, FiY {5}"},
    {Msg::CliExactTable,             "Точное решение:\n      z, мм    Mx, Н·мм  TetaX, рад    FiX, мкм    My, Н·мм"
                                     "  TetaY, рад    FiY, мкм",
                                     "Exact solution:\n      z, mm    Mx, N·mm  TetaX, rad     FiX, µm    My, N·mm"
                                     "  TetaY, rad     FiY, µm"},
    {Msg::CliSummaryEntry,           "{0}: {1} {2}{5} (шаг: {3}) при z = {4} мм",
                                     "{0}: {1} {2}{5} (step: {3}) at z = {4} mm"},
    {Msg::CliPlaneX,                 "Вертикальная плоскость (X)",           "Vertical plane (X)"},
    {Msg::CliPlaneY,                 "Горизонтальная плоскость (Y)",         "Horizontal plane (Y)"},
    {Msg::CliResultants,             "Результирующие",                       "Resultants"},
    {Msg::CliSummaryHeading,         "Сводка результатов (точно, изгиб без сдвига; в скобках - по шагу):",
                                     "Summary of results (exact, bending without shear; stepwise in brackets):"},
    {Msg::CliMaxDeflection,          "наибольший прогиб",                    "maximum deflection"},
    {Msg::CliMaxMoment,              "наибольший момент",                    "maximum bending moment"},
    {Msg::CliSlopeAtA,               "угол в опоре A",                       "slope at support A"},
    {Msg::CliSlopeAtB,               "угол в опоре B",                       "slope at support B"},
    {Msg::CliDeflectionUnderForce,   "прогиб под силой {0}",                 "deflection under force {0}"},
    {Msg::CliSlopeUnderForce,        "угол под силой {0}",                   "slope under force {0}"},
    {Msg::CliCheckHeading,           "Проверка жесткости:",                  "Stiffness check:"},
    {Msg::CliCheckEntry,             "{0}: {1} {2}{7} (шаг: {3}), допускается {4} {2}, запас {5}, {6}",
                                     "{0}: {1} {2}{7} (step: {3}), allowable {4} {2}, margin {5}, {6}"},
    {Msg::CliWithShear,              ", со сдвигом {0} {1}",                 ", with shear {0} {1}"},
    {Msg::CliWithShearJudged,        ", со сдвигом (проверяется) {0} {1}",   ", with shear (checked) {0} {1}"},
    {Msg::CliShearShare,             " (сдвиг {0} %)",                       " (shear {0} %)"},
    {Msg::CliShearHeading,           "Со сдвигом (ν = {0}):",                "With shear (ν = {0}):"},
    {Msg::CliMaxSpanDeflection,      "наибольший прогиб в пролете",          "maximum deflection in the span"},
    {Msg::CliLimitsJudge,            "--limits: judge='{0}': ожидается bending или shear",
                                     "--limits: judge='{0}': bending or shear expected"},
    {Msg::UnitMicrometre,            "мкм",                                  "µm"},
    {Msg::UnitNewtonMillimetre,      "Н·мм",                                 "N·mm"},
    {Msg::UnitMillimetreToTheFourth, "мм⁴",                                  "mm⁴"},
    {Msg::CliDensity,                "(плотность {0} кг/м³)",                "(density {0} kg/m³)"},
    {Msg::CliExtraReaction,          "{0} {1} (z = {2} мм): {3}, {4}",        "{0} {1} (z = {2} mm): {3}, {4}"},
    {Msg::CliCriticalSpeedNotInCsv,  "--critical-speed: критическая частота выводится в форматах text и json, не в csv",
                                     "--critical-speed: the critical speed is written in the text and json formats, "
                                     "not in csv"},
    {Msg::CliStrengthNotANumber,     "{0}: '{1}' не число (число пишется с точкой: 1.5)",
                                     "{0}: '{1}' is not a number (a number is written with a point: 1.5)"},
    {Msg::CliStrengthDataKeyValue,   "--strength-data: '{0}': ожидается КЛЮЧ=ЗНАЧЕНИЕ",
                                     "--strength-data: '{0}': KEY=VALUE expected"},
    {Msg::CliStrengthDataUnknownKey, "--strength-data: неизвестный ключ '{0}' (ключи: sigma_b, sigma_t, sigma_-1, "
                                     "tau_-1, psi_sigma, psi_tau)",
                                     "--strength-data: unknown key '{0}' (the keys: sigma_b, sigma_t, sigma_-1, "
                                     "tau_-1, psi_sigma, psi_tau)"},
    {Msg::CliEquivalentExpected,     "--equivalent: ожидается mises или tresca, а не '{0}'",
                                     "--equivalent: mises or tresca expected, not '{0}'"},
    {Msg::CliTorsionExpected,        "--torsion: ожидается pulsating или reversed, а не '{0}'",
                                     "--torsion: pulsating or reversed expected, not '{0}'"},
    {Msg::CliRoughnessWithSurfaceFactor, "--roughness не сочетается с --surface-factor",
                                     "--roughness does not go with --surface-factor"},
    {Msg::CliStrengthDataWithModulus, "с --modulus данные прочности задаются в --strength-data, а не заданы: {0}",
                                     "with --modulus the strength data are given in --strength-data, and these are "
                                     "not given: {0}"},
    {Msg::CliStrengthDataWhere,      " (задайте их в --strength-data или в таблице {0})",
                                     " (give them in --strength-data or in the table {0})"},
    {Msg::CliStrengthHeading,        "Проверка прочности (ГОСТ 25.504-82):", "Strength check (GOST 25.504-82):"},
    {Msg::CliStrengthGrade,          "σв = {0}, σт = {1}, σ-1 = {2}, τ-1 = {3} Н/мм², ψσ = {4}, ψτ = {5}",
                                     "σu = {0}, σy = {1}, σ-1 = {2}, τ-1 = {3} N/mm², ψσ = {4}, ψτ = {5}"},
    {Msg::CliStrengthSettings,       "Kп = {0}, [sT] = {1}, [s] = {2}, σэкв по {3}, кручение {4}, {5}, KV = {6}",
                                     "Kp = {0}, [sT] = {1}, [s] = {2}, σeq by {3}, torsion {4}, {5}, KV = {6}"},
    {Msg::CliByTresca,               "Треска",                               "Tresca"},
    {Msg::CliByMises,                "Мизесу",                               "von Mises"},
    {Msg::CliTorsionReversed,        "симметричное",                         "fully reversed"},
    {Msg::CliTorsionPulsating,       "пульсирующее",                         "pulsating"},
    {Msg::CliRoughness,              "Rz = {0} мкм",                         "Rz = {0} µm"},
    {Msg::CliSectionsHeading,        "Опасные сечения (напряжения номинальные, Н/мм²; σэкв пик - с концентрацией):",
                                     "Dangerous sections (nominal stresses, N/mm²; σeq peak with the concentration):"},
    {Msg::CliSigmaBending,           "σи",                                   "σb"},
    {Msg::CliSigmaEquivalent,        "σэкв",                                 "σeq"},
    {Msg::CliSigmaEquivalentPeak,    "σэкв пик",                             "σeq peak"},
    {Msg::CliVerdictAndWhat,         "вывод; что в сечении",                 "verdict; what is in the section"},
    {Msg::CliWeakestStatic,          "Статическая прочность: наименьший sT = {0} при z = {1} мм, [sT] = {2}: {3}",
                                     "Static strength: the smallest sT = {0} at z = {1} mm, [sT] = {2}: {3}"},
    {Msg::CliWeakestFatigue,         "Сопротивление усталости: наименьший s = {0} при z = {1} мм, [s] = {2}: {3}",
                                     "Fatigue resistance: the smallest s = {0} at z = {1} mm, [s] = {2}: {3}"},
    {Msg::CliSectionFactorsHeading,  "Коэффициенты сечений:",                "Factors of the sections:"},
    {Msg::CliSectionAt,              "z = {0} мм{1}, d = {2} мм{3}",         "z = {0} mm{1}, d = {2} mm{3}"},
    {Msg::CliLeftSide,               " (слева)",                             " (left)"},
    {Msg::CliBoreDiameter,           ", d0 = {0} мм",                        ", d0 = {0} mm"},
    {Msg::CliStrengthAtPoints,       "Прочность в точках:",                  "Strength at the points:"},
    {Msg::UnitNewton,                "Н",                                    "N"},
    {Msg::Reaction,                  "{0}= {1} H",                           "{0}= {1} N"},
    {Msg::ReactionAngle,             "Угол= {0} град",                       "Angle= {0} deg"},
    {Msg::ReadoutAngle,              "Угол: {0} град",                       "Angle: {0} deg"},
    {Msg::SlopeRadians,              "{0} рад",                              "{0} rad"},
    {Msg::ReadoutMicrometres,        "{0}мкм",                               "{0}µm"},
    {Msg::ReadoutZ,                  "Координата по Z: {0}мм",               "Position z: {0}mm"},
    {Msg::CheckMaxSpanDeflection,    "Наибольший прогиб в пролете",          "Maximum deflection in the span"},
    {Msg::CheckDeflectionUnderForce, "Прогиб под силой {0}",                 "Deflection under force {0}"},
    {Msg::CheckSlopeAtA,             "Угол поворота в опоре A",              "Slope at support A"},
    {Msg::CheckSlopeAtB,             "Угол поворота в опоре B",              "Slope at support B"},
    {Msg::UnitMillimetre,            "мм",                                   "mm"},
    {Msg::UnitRadian,                "рад",                                  "rad"},
    {Msg::VerdictOk,                 "в норме",                              "within limits"},
    {Msg::VerdictExceeded,           "превышено",                            "exceeded"},
    {Msg::BearingDeepGrooveBall,     "шариковый радиальный",                 "deep-groove ball"},
    {Msg::BearingCylindricalRoller,  "роликовый цилиндрический",             "cylindrical roller"},
    {Msg::BearingTaperedRoller,      "роликовый конический",                 "tapered roller"},
    {Msg::BearingSelfAligning,       "сферический (самоустанавливающийся)",  "spherical (self-aligning)"},
    {Msg::BearingOwnValue,           "свое значение",                        "own value"},
    {Msg::NoStepError,               "Погрешности шага нет: точки схемы - точное решение",
                                     "No step error: the scheme's points are the exact solution"},
    {Msg::CriticalSpeedRayleigh,     "Критическая частота вращения по Рэлею", "Critical speed by Rayleigh"},
    {Msg::CriticalSpeedDunkerley,    "Критическая частота вращения по Донкерли", "Critical speed by Dunkerley"},
    {Msg::UnitRpm,                   "об/мин",                               "rpm"},
    {Msg::StrengthShaftDiameter,     "Диаметр вала {0} мм должен быть больше нуля",
                                     "The shaft's diameter of {0} mm must be greater than zero"},
    {Msg::StrengthBoreNegative,      "Диаметр отверстия {0} мм не может быть меньше нуля",
                                     "The bore's diameter of {0} mm cannot be less than zero"},
    {Msg::StrengthBoreNotSmaller,    "Отверстие {0} мм не меньше диаметра вала {1} мм",
                                     "The bore of {0} mm is not smaller than the shaft's diameter of {1} mm"},
    {Msg::StrengthYieldNotPositive,  "Предел текучести σт = {0} Н/мм² должен быть больше нуля",
                                     "The yield strength σy = {0} N/mm² must be greater than zero"},
    {Msg::StrengthOverloadNotPositive, "Коэффициент перегрузки Kп = {0} должен быть больше нуля",
                                     "The overload factor Kp = {0} must be greater than zero"},
    {Msg::StrengthSizeOutsideStandard, "Диаметр {0} мм вне размеров, для которых ГОСТ 25.504-82 дает масштабный "
                                     "фактор (до {1} мм)",
                                     "The diameter of {0} mm lies beyond the sizes GOST 25.504-82 gives its size "
                                     "factor for (up to {1} mm)"},
    {Msg::StrengthBlankDiameter,     "Диаметр заготовки {0} мм должен быть больше нуля",
                                     "The blank's diameter of {0} mm must be greater than zero"},
    {Msg::StrengthRoughnessOutside,  "Шероховатость Rz = {0} мкм вне формулы коэффициента KF ГОСТ 25.504-82 (от {1} "
                                     "до {2} мкм)",
                                     "The roughness Rz = {0} µm lies outside the formula of the factor KF of GOST "
                                     "25.504-82 ({1} to {2} µm)"},
    {Msg::StrengthTooSoftForSurface, "Предел прочности σв = {0} Н/мм² ниже {1} Н/мм²: формула коэффициента KF к нему "
                                     "не применима",
                                     "The ultimate strength σu = {0} N/mm² is below {1} N/mm²: the formula of the "
                                     "factor KF does not apply to it"},
    {Msg::StrengthRatioSigma,        "Отношение Kσ/Kdσ = {0} должно быть больше нуля",
                                     "The ratio Kσ/Kdσ = {0} must be greater than zero"},
    {Msg::StrengthRatioTau,          "Отношение Kτ/Kdτ = {0} должно быть больше нуля",
                                     "The ratio Kτ/Kdτ = {0} must be greater than zero"},
    {Msg::StrengthSurfaceSigma,      "Коэффициент шероховатости KFσ = {0} должен быть от 0 до 1",
                                     "The surface factor KFσ = {0} must lie between 0 and 1"},
    {Msg::StrengthSurfaceTau,        "Коэффициент шероховатости KFτ = {0} должен быть от 0 до 1",
                                     "The surface factor KFτ = {0} must lie between 0 and 1"},
    {Msg::StrengthHardening,         "Коэффициент упрочнения KV = {0} должен быть больше нуля",
                                     "The hardening factor KV = {0} must be greater than zero"},
    {Msg::StrengthAnisotropy,        "Коэффициент анизотропии KA = {0} должен быть больше нуля",
                                     "The anisotropy factor KA = {0} must be greater than zero"},
    {Msg::StrengthEnduranceSigma,    "Предел выносливости σ-1 = {0} Н/мм² должен быть больше нуля",
                                     "The endurance limit σ-1 = {0} N/mm² must be greater than zero"},
    {Msg::StrengthEnduranceTau,      "Предел выносливости τ-1 = {0} Н/мм² должен быть больше нуля",
                                     "The endurance limit τ-1 = {0} N/mm² must be greater than zero"},
    {Msg::StrengthPsiSigma,          "Коэффициент ψσ = {0} не может быть меньше нуля",
                                     "The factor ψσ = {0} cannot be less than zero"},
    {Msg::StrengthPsiTau,            "Коэффициент ψτ = {0} не может быть меньше нуля",
                                     "The factor ψτ = {0} cannot be less than zero"},
    {Msg::StrengthUltimateNotPositive, "Предел прочности σв = {0} Н/мм² должен быть больше нуля",
                                     "The ultimate strength σu = {0} N/mm² must be greater than zero"},
    {Msg::StrengthAllowableStatic,   "Допускаемый коэффициент запаса [sT] = {0} должен быть больше нуля",
                                     "The allowable safety factor [sT] = {0} must be greater than zero"},
    {Msg::StrengthAllowableFatigue,  "Допускаемый коэффициент запаса [s] = {0} должен быть больше нуля",
                                     "The allowable safety factor [s] = {0} must be greater than zero"},
    {Msg::StrengthOutsideFit,        "t/r = {0} вне таблицы ({1}): она охватывает t/r от {2} до {3}",
                                     "t/r = {0} lies outside the table ({1}): it covers t/r from {2} to {3}"},
    {Msg::StrengthNoShoulder,        "Диаметры {0} и {1} мм не образуют уступа",
                                     "The diameters of {0} and {1} mm form no shoulder"},
    {Msg::StrengthFilletRadius,      "Радиус галтели r = {0} мм должен быть больше нуля",
                                     "The fillet's radius r = {0} mm must be greater than zero"},
    {Msg::StrengthGrooveRadius,      "Радиус канавки r = {0} мм должен быть больше нуля",
                                     "The groove's radius r = {0} mm must be greater than zero"},
    {Msg::StrengthFilletTooLarge,    "Радиус галтели r = {0} мм больше высоты уступа (D − d)/2 = {1} мм",
                                     "The fillet's radius r = {0} mm is larger than the shoulder's height "
                                     "(D − d)/2 = {1} mm"},
    {Msg::StrengthNoTable,           "Таблицы коэффициентов для этого концентратора в программе нет: задайте Kσ и Kτ",
                                     "The program holds no table of factors for this concentrator: give Kσ and Kτ"},
    {Msg::StrengthUserKSigma,        "Коэффициент Kσ = {0} должен быть не меньше 1",
                                     "The factor Kσ = {0} must be at least 1"},
    {Msg::StrengthUserKTau,          "Коэффициент Kτ = {0} должен быть не меньше 1",
                                     "The factor Kτ = {0} must be at least 1"},
    {Msg::StrengthGradeMissing,      "Для марки «{0}» нет данных прочности: {1}",
                                     "The grade «{0}» has no strength data: {1}"},
    {Msg::StrengthSubjectFailure,    "{0}: {1}",                             "{0}: {1}"},
    {Msg::StrengthConcentratorSubject, "Концентратор {0} ({1})",             "Concentrator {0} ({1})"},
    {Msg::StrengthShoulderSubject,   "Уступ при z = {0} мм",                 "The shoulder at z = {0} mm"},
    {Msg::StrengthSectionSubject,    "Сечение при z = {0} мм",               "The section at z = {0} mm"},
    {Msg::ConcentratorFillet,        "галтель",                              "fillet"},
    {Msg::ConcentratorGroove,        "канавка",                              "groove"},
    {Msg::ConcentratorKeywayEndMill, "шпоночный паз, концевая фреза",        "keyway, end-milled"},
    {Msg::ConcentratorKeywayDiscMill, "шпоночный паз, дисковая фреза",       "keyway, disc-milled"},
    {Msg::ConcentratorPressFit,      "посадка с натягом",                    "press fit"},
    {Msg::ConcentratorThread,        "резьба",                               "thread"},
    {Msg::ConcentratorUserFactors,   "коэффициенты пользователя",            "the user's factors"},
    {Msg::FitShoulderTension,        "Roark, 7-е изд., табл. 17.1, уступ с галтелью, растяжение",
                                     "Roark, 7th ed., table 17.1, shoulder with fillet, tension"},
    {Msg::FitShoulderBending,        "Roark, 7-е изд., табл. 17.1, уступ с галтелью, изгиб",
                                     "Roark, 7th ed., table 17.1, shoulder with fillet, bending"},
    {Msg::FitShoulderTorsion,        "аппроксимация графика Петерсона, уступ с галтелью, кручение",
                                     "fit of Peterson's chart, shoulder with fillet, torsion"},
    {Msg::FitGrooveTension,          "Roark, 7-е изд., табл. 17.1, U-образная канавка, растяжение",
                                     "Roark, 7th ed., table 17.1, U-notch, tension"},
    {Msg::FitGrooveBending,          "Roark, 7-е изд., табл. 17.1, U-образная канавка, изгиб",
                                     "Roark, 7th ed., table 17.1, U-notch, bending"},
    {Msg::FitGrooveTorsion,          "Roark, 7-е изд., табл. 17.1, U-образная канавка, кручение",
                                     "Roark, 7th ed., table 17.1, U-notch, torsion"},
    {Msg::SourceFillet,              "ασ, αN: Roark, 7-е изд., табл. 17.1 (уступ с галтелью); ατ: аппроксимация "
                                     "графика Петерсона; Kσ/Kdσ: ГОСТ 25.504-82, ф-ла (11); Kτ = ατ, Kdτ: ф-лы (19) "
                                     "при q = 1 и (12)",
                                     "ασ, αN: Roark, 7th ed., table 17.1 (shoulder with fillet); ατ: fit of Peterson's "
                                     "chart; Kσ/Kdσ: GOST 25.504-82, formula (11); Kτ = ατ, Kdτ: formulas (19) with "
                                     "q = 1 and (12)"},
    {Msg::SourceGroove,              "α: Roark, 7-е изд., табл. 17.1 (U-образная канавка); Kσ = ασ, Kτ = ατ: "
                                     "ГОСТ 25.504-82, ф-лы (18), (19) при q = 1; Kd: ф-ла (12)",
                                     "α: Roark, 7th ed., table 17.1 (U-notch); Kσ = ασ, Kτ = ατ: GOST 25.504-82, "
                                     "formulas (18), (19) with q = 1; Kd: formula (12)"},
    {Msg::SourceUserRatios,          "Kσ/Kdσ, Kτ/Kdτ заданы пользователем",  "Kσ/Kdσ, Kτ/Kdτ given by the user"},
    {Msg::SourceUserFactors,         "Kσ, Kτ заданы пользователем; Kd: ГОСТ 25.504-82, ф-ла (12)",
                                     "Kσ, Kτ given by the user; Kd: GOST 25.504-82, formula (12)"},
    {Msg::SourceSmooth,              "гладкое сечение; Kd: ГОСТ 25.504-82, ф-ла (12)",
                                     "smooth section; Kd: GOST 25.504-82, formula (12)"},
    {Msg::SourceShoulderWithoutFillet, "уступ без галтели в описании вала: концентрация не учтена (задайте "
                                     "концентратор «галтель»); Kd: ГОСТ 25.504-82, ф-ла (12)",
                                     "a shoulder without a fillet in the shaft's description: no concentration "
                                     "taken (give a concentrator «fillet»); Kd: GOST 25.504-82, formula (12)"},
    {Msg::StrengthTorquesUnbalanced, "Крутящие моменты не уравновешены: их сумма {0} Н·мм, а должна быть равна нулю",
                                     "The torques do not balance: their sum is {0} N·mm where it must be zero"},
    {Msg::StrengthElementOutside,    "{0} {1} вне вала: Z = {2} мм при длине вала {3} мм",
                                     "{0} {1} lies beyond the shaft: Z = {2} mm on a shaft {3} mm long"},
    {Msg::StrengthNotAtShoulder,     "При Z = {0} мм нет уступа вала: ближайший уступ при z = {1} мм",
                                     "The shaft has no shoulder at Z = {0} mm: the nearest is at z = {1} mm"},
    {Msg::StrengthNoShoulders,       "При Z = {0} мм нет уступа вала: у вала нет уступов",
                                     "The shaft has no shoulder at Z = {0} mm: it has no shoulders at all"},
    {Msg::StrengthFilletRadiusMissing, "Не задан радиус галтели r",          "The fillet's radius r is not given"},
    {Msg::StrengthGrooveMissing,     "Не заданы глубина t и радиус r канавки",
                                     "The groove's depth t and radius r are not given"},
    {Msg::StrengthGrooveDepth,       "Глубина канавки t = {0} мм должна быть больше нуля и меньше радиуса вала {1} мм",
                                     "The groove's depth t = {0} mm must be greater than zero and less than the "
                                     "shaft's radius of {1} mm"},
    {Msg::StrengthConcentratorKind,  "Концентратор {0}: неизвестный вид концентратора {1}",
                                     "Concentrator {0}: unknown kind of concentrator {1}"},
    {Msg::WhatShoulder,              "уступ {0}/{1} мм",                     "shoulder {0}/{1} mm"},
    {Msg::WhatElement,               "{0} {1}",                              "{0} {1}"},
    {Msg::WhatConcentrator,          "концентратор {0} ({1})",               "concentrator {0} ({1})"},
    {Msg::WhatMaxBending,            "наибольшее σи",                        "largest σb"},
    {Msg::WhatMaxEquivalent,         "наибольшее σэкв",                      "largest σeq"},
    {Msg::WhatMinFatigue,            "наименьший запас s",                   "smallest s"},
    {Msg::StrengthVerdictStatic,     "мал запас sT",                         "sT too low"},
    {Msg::StrengthVerdictFatigue,    "мал запас s",                          "s too low"},
    {Msg::StrengthVerdictBoth,       "малы запасы sT и s",                   "sT and s too low"},
};
// clang-format on

// The table by id: every id has its entry, in the order of the enumeration.
constexpr bool inOrder() {
    if (std::size(kTable) != static_cast<std::size_t>(Msg::kCount)) return false;
    for (std::size_t i = 0; i < std::size(kTable); ++i) {
        if (static_cast<std::size_t>(kTable[i].id) != i) return false;
    }
    return true;
}
static_assert(inOrder(), "one entry per text, in the order of Msg");

// `pattern` with {k} replaced by args[k]; a brace not followed by a digit and '}' stays.
std::string expand(std::string_view pattern, const std::string_view* args, std::size_t count) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '0' &&
            pattern[i + 1] <= '9' && pattern[i + 2] == '}') {
            const auto k = static_cast<std::size_t>(pattern[i + 1] - '0');
            if (k < count) out += args[k];
            i += 2;
            continue;
        }
        out += pattern[i];
    }
    return out;
}

const char* patternOf(Msg id, Language language) {
    const auto i = static_cast<std::size_t>(id);
    if (i >= std::size(kTable)) return "";
    return language == Language::English ? kTable[i].english : kTable[i].russian;
}

}  // namespace

std::optional<Language> languageNamed(std::string_view name) {
    if (name == "ru") return Language::Russian;
    if (name == "en") return Language::English;
    return std::nullopt;
}

Language textLanguage() { return chosenLanguage.load(std::memory_order_relaxed); }

void setTextLanguage(Language language) {
    chosenLanguage.store(language, std::memory_order_relaxed);
}

std::string Message::text(Language language) const {
    std::vector<std::string_view> views(args.begin(), args.end());
    return expand(patternOf(id, language), views.data(), views.size());
}

std::string text(Msg id, std::initializer_list<std::string_view> args) {
    return expand(patternOf(id, textLanguage()), args.begin(), args.size());
}

std::string lowerFirst(std::string p) {
    if (p.size() >= 2 && static_cast<unsigned char>(p[0]) == 0xD0) {
        // The Cyrillic capitals А..Я and Ё in UTF-8.
        const auto b = static_cast<unsigned char>(p[1]);
        if (b >= 0x90 && b <= 0x9F) {
            p[1] = static_cast<char>(b + 0x20);
        } else if (b >= 0xA0 && b <= 0xAF) {
            p[0] = static_cast<char>(0xD1);
            p[1] = static_cast<char>(b - 0x20);
        } else if (b == 0x81) {
            p[0] = static_cast<char>(0xD1);
            p[1] = static_cast<char>(0x91);
        }
    } else if (p.size() >= 2 && p[0] >= 'A' && p[0] <= 'Z' && p[1] >= 'a' && p[1] <= 'z') {
        p[0] = static_cast<char>(p[0] - 'A' + 'a');
    }
    return p;
}

std::vector<std::string> texts(const std::vector<Message>& messages) {
    std::vector<std::string> out;
    out.reserve(messages.size());
    for (const Message& m : messages) out.push_back(m.text());
    return out;
}

}  // namespace kordel
