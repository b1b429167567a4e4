// One description of each element kind of a shaft: its fields with their units, its record in a
// shaft file (tag and offsets), its list in a JSON shaft description (key and members), its table
// in the element editor (tab, columns and titles) and the names of the undo steps that change it.
// The shaft file, the JSON description, the undo steps and the editor's tables are driven from
// here, so a new kind is its entry below, its panel, its glyph and its part of the solver.
#pragma once

#include "model/Objects.h"
#include "model/Texts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>

namespace kordel {

/// The layout of a shaft file's 44-byte record: the tag byte first, the numbers as six-byte reals
/// in their stored byte order. Bytes a kind gives no meaning are written as zero.
namespace shaft_file {
inline constexpr std::size_t kRecordSize = 44;
inline constexpr std::size_t kTag = 0, kKind = 1, kPlane = 2, kValue = 4, kZ = 10, kL = 20,
                             kD1 = 26, kD2 = 32, kSegmentZ = 38;
inline constexpr std::size_t kNone = static_cast<std::size_t>(-1);
}  // namespace shaft_file

/// The unit a field is entered and kept in.
enum class Unit : std::uint8_t {
    None,
    Millimetre,
    Newton,
    NewtonMillimetre,
    NewtonPerMillimetre,
    Kilogram
};

/// One field of a record: a six-byte real or a byte (a plane byte, or a segment's Kind).
template <class Rec>
struct FieldDesc {
    std::string_view key;               // member of the JSON element: "L", "value", "plane"
    Real48 Rec::*number = nullptr;      // the field when it is a number ...
    std::uint8_t Rec::*byte = nullptr;  // ... or when it is a byte
    Unit unit = Unit::None;
    bool plane = false;  // a plane byte: "V"/"H" in JSON, "Вер-ая"/"Гор-ая" in the editor
    std::size_t fileOffset = shaft_file::kNone;  // place in a shaft file record, if any
    bool fileRead = true;       // read back from a shaft file (a segment's Kind is only written)
    bool inJson = true;         // a member of the JSON element
    bool jsonRequired = true;   // a JSON element without it is refused
    bool jsonOmitZero = false;  // left out of the JSON text while zero (a segment's start)
    // An optional number: this byte says whether it is given (1) or absent (0). Absent, it is
    // left out of the JSON text; a JSON element without it reads as absent.
    std::uint8_t Rec::*present = nullptr;
    // A byte with named values: in JSON the name of its value (a byte past the last name takes
    // the last, as any plane byte but 0 is horizontal), and a name not listed is refused. A plane
    // byte has the names of kPlaneNames without listing them here.
    std::span<const std::string_view> names = {};
    // The same values as the program's texts name them, in the same order, where the editor
    // offers them as a choice (a concentrator's kind).
    std::span<const Msg> texts = {};
};

/// The names of a plane byte in JSON: 0 vertical, anything else horizontal.
inline constexpr std::array<std::string_view, 2> kPlaneNames{"V", "H"};

/// The JSON names of a byte field's values; none for a number or a byte without names.
template <class Rec>
constexpr std::span<const std::string_view> byteNames(const FieldDesc<Rec>& field) {
    return field.plane ? std::span<const std::string_view>(kPlaneNames) : field.names;
}

/// One column of a kind's table in the element editor, after the element number: the title as
/// the table shows it and the field (index into the kind's fields) it holds. The tabs beyond the
/// written five are built from these: one parameter field per column, captioned by its title and
/// starting with `start` ("10" where none is given); an optional number not given shows `absent`
/// in its cell ("-" where none is given).
struct EditorColumn {
    std::string_view title;
    std::size_t field;
    std::string_view start = {};
    std::string_view absent = {};
};

/// A kind of element: a list of a Shaft.
template <class List>
struct KindDesc {
    using ListType = List;
    using Record = typename List::Record;

    List Shaft::*list;
    Msg name;  // the element as messages name it, before its number: "Сила 2"
    // The elements of the kind as the message naming what a shaft file cannot hold lists them;
    // Msg::Plain (no text) for the kinds a shaft file holds.
    Msg beyondFile;
    // Shaft file: the record's tag (0: the file has no place for the kind) and the kind's place
    // among the kinds in a file (segments, supports, forces, moments, bores).
    std::uint8_t fileTag;
    int fileOrder;
    // JSON description: the list's key; the element's members in the order they are written.
    std::string_view jsonKey;
    std::span<const FieldDesc<Record>> fields;
    // Element editor: the tab (its place among the tabs and its title) and the table's columns.
    int editorTab;
    std::string_view editorTitle;
    std::span<const EditorColumn> editorColumns;
    // Undo steps of the commands that change the kind.
    std::string_view addStep;     // an entry panel's "Добавить"
    std::string_view insertStep;  // the editor's "Вставить"
    std::string_view deleteStep;  // the editor's "Удалить"

    List& of(Shaft& shaft) const { return shaft.*list; }
    const List& of(const Shaft& shaft) const { return shaft.*list; }
};

namespace kinds {

using namespace shaft_file;

inline constexpr std::array<FieldDesc<TcilinderRec>, 5> kSegmentFields{{
    {"L", &TcilinderRec::L, nullptr, Unit::Millimetre, false, kL},
    {"D1", &TcilinderRec::D1, nullptr, Unit::Millimetre, false, kD1},
    {"D2", &TcilinderRec::D2, nullptr, Unit::Millimetre, false, kD2},
    {"Z", &TcilinderRec::Z, nullptr, Unit::Millimetre, false, kSegmentZ, true, true, false, true},
    {"Kind", nullptr, &TcilinderRec::Kind, Unit::None, false, kKind, false, false, false},
}};
inline constexpr std::array<EditorColumn, 4> kSegmentColumns{
    {{KORDEL_WINDOW_TEXT("ElementKinds", " Длинна, мм"), 0},
     {KORDEL_WINDOW_TEXT("ElementKinds", "     D1, мм"), 1},
     {KORDEL_WINDOW_TEXT("ElementKinds", "     D2, мм"), 2},
     {KORDEL_WINDOW_TEXT("ElementKinds", "     Z, мм"), 3}}};

inline constexpr std::array<FieldDesc<TotverRec>, 4> kBoreFields{{
    {"Z", &TotverRec::Z, nullptr, Unit::Millimetre, false, kZ},
    {"L", &TotverRec::L, nullptr, Unit::Millimetre, false, kL},
    {"D1", &TotverRec::D1, nullptr, Unit::Millimetre, false, kD1},
    {"D2", &TotverRec::D2, nullptr, Unit::Millimetre, false, kD2},
}};
inline constexpr std::array<EditorColumn, 4> kBoreColumns{
    {{KORDEL_WINDOW_TEXT("ElementKinds", " Длинна, мм"), 1},
     {KORDEL_WINDOW_TEXT("ElementKinds", "     D1, мм"), 2},
     {KORDEL_WINDOW_TEXT("ElementKinds", "     D2, мм"), 3},
     {KORDEL_WINDOW_TEXT("ElementKinds", "     Z, мм"), 0}}};

inline constexpr std::array<FieldDesc<ToporRec>, 1> kSupportFields{{
    {"Z", &ToporRec::Z, nullptr, Unit::Millimetre, false, kZ},
}};
inline constexpr std::array<EditorColumn, 1> kSupportColumns{
    {{KORDEL_WINDOW_TEXT("ElementKinds", "      Z, мм"), 0}}};

inline constexpr std::array<FieldDesc<TforceRec>, 3> kForceFields{{
    {"plane", nullptr, &TforceRec::Plane, Unit::None, true, kPlane},
    {"value", &TforceRec::Value, nullptr, Unit::Newton, false, kValue},
    {"Z", &TforceRec::Z, nullptr, Unit::Millimetre, false, kZ},
}};
inline constexpr std::array<EditorColumn, 3> kForceColumns{
    {{KORDEL_WINDOW_TEXT("ElementKinds", "Величина, Н"), 1},
     {KORDEL_WINDOW_TEXT("ElementKinds", "       Z, мм"), 2},
     {KORDEL_WINDOW_TEXT("ElementKinds", "  Плоскоть"), 0}}};

inline constexpr std::array<FieldDesc<TmiRec>, 3> kMomentFields{{
    {"plane", nullptr, &TmiRec::Plane, Unit::None, true, kPlane},
    {"value", &TmiRec::Value, nullptr, Unit::NewtonMillimetre, false, kValue},
    {"Z", &TmiRec::Z, nullptr, Unit::Millimetre, false, kZ},
}};
inline constexpr std::array<EditorColumn, 3> kMomentColumns{
    {{KORDEL_WINDOW_TEXT("ElementKinds", "Величина, Нмм"), 1},
     {KORDEL_WINDOW_TEXT("ElementKinds", "       Z, мм"), 2},
     {KORDEL_WINDOW_TEXT("ElementKinds", "  Плоскоть"), 0}}};

}  // namespace kinds

namespace kinds {

inline constexpr std::array<FieldDesc<TorqueRec>, 2> kTorqueFields{{
    {"Z", &TorqueRec::z, nullptr, Unit::Millimetre},
    {"value", &TorqueRec::value, nullptr, Unit::NewtonMillimetre},
}};
inline constexpr std::array<EditorColumn, 2> kTorqueColumns{
    {{KORDEL_WINDOW_TEXT("ElementKinds", "Величина, Н·мм"), 1},
     {KORDEL_WINDOW_TEXT("ElementKinds", "Z, мм"), 0}}};

inline constexpr std::array<FieldDesc<AxialForceRec>, 2> kAxialForceFields{{
    {"Z", &AxialForceRec::z, nullptr, Unit::Millimetre},
    {"value", &AxialForceRec::value, nullptr, Unit::Newton},
}};
inline constexpr std::array<EditorColumn, 2> kAxialForceColumns{
    {{KORDEL_WINDOW_TEXT("ElementKinds", "Величина, Н"), 1},
     {KORDEL_WINDOW_TEXT("ElementKinds", "Z, мм"), 0}}};

inline constexpr std::array<FieldDesc<ExtraSupportRec>, 2> kExtraSupportFields{{
    {"Z", &ExtraSupportRec::z, nullptr, Unit::Millimetre},
    {"stiffness", &ExtraSupportRec::stiffness, nullptr, Unit::NewtonPerMillimetre, false,
     shaft_file::kNone, true, true, false, false, &ExtraSupportRec::elastic},
}};
inline constexpr std::array<EditorColumn, 2> kExtraSupportColumns{
    {{KORDEL_WINDOW_TEXT("ElementKinds", "Z, мм"), 0},
     {KORDEL_WINDOW_TEXT("ElementKinds", "Жесткость, Н/мм"), 1, "100000",
      KORDEL_WINDOW_TEXT("ElementKinds", "жесткая")}}};

inline constexpr std::array<FieldDesc<DistributedLoadRec>, 5> kDistributedLoadFields{{
    {"plane", nullptr, &DistributedLoadRec::plane, Unit::None, true},
    {"Z", &DistributedLoadRec::z, nullptr, Unit::Millimetre},
    {"L", &DistributedLoadRec::length, nullptr, Unit::Millimetre},
    {"q1", &DistributedLoadRec::q1, nullptr, Unit::NewtonPerMillimetre},
    {"q2", &DistributedLoadRec::q2, nullptr, Unit::NewtonPerMillimetre},
}};
inline constexpr std::array<EditorColumn, 5> kDistributedLoadColumns{
    {{KORDEL_WINDOW_TEXT("ElementKinds", "Z, мм"), 1, "40"},
     {KORDEL_WINDOW_TEXT("ElementKinds", "Длина, мм"), 2, "20"},
     {KORDEL_WINDOW_TEXT("ElementKinds", "q1, Н/мм"), 3, "-1"},
     {KORDEL_WINDOW_TEXT("ElementKinds", "q2, Н/мм"), 4, "-1"},
     {KORDEL_WINDOW_TEXT("ElementKinds", "Плоскость"), 0}}};

inline constexpr std::array<FieldDesc<MassRec>, 2> kMassFields{{
    {"Z", &MassRec::z, nullptr, Unit::Millimetre},
    {"mass", &MassRec::mass, nullptr, Unit::Kilogram},
}};
inline constexpr std::array<EditorColumn, 2> kMassColumns{
    {{KORDEL_WINDOW_TEXT("ElementKinds", "Масса, кг"), 1, "1"},
     {KORDEL_WINDOW_TEXT("ElementKinds", "Z, мм"), 0, "40"}}};

/// The kinds of concentrator in JSON, in the order of ConcentratorType.
inline constexpr std::array<std::string_view, kConcentratorTypes> kConcentratorTypeNames{
    "fillet", "keyway_end_mill", "keyway_disc_mill", "press_fit", "groove", "thread", "user"};
/// The same kinds as the program's texts name them ("галтель", "канавка", ...), in the same order.
inline constexpr std::array<Msg, kConcentratorTypes> kConcentratorTypeTexts{
    Msg::ConcentratorFillet,     Msg::ConcentratorKeywayEndMill, Msg::ConcentratorKeywayDiscMill,
    Msg::ConcentratorPressFit,   Msg::ConcentratorGroove,        Msg::ConcentratorThread,
    Msg::ConcentratorUserFactors};

inline constexpr std::array<FieldDesc<ConcentratorRec>, 6> kConcentratorFields{{
    {.key = "Z", .number = &ConcentratorRec::z, .unit = Unit::Millimetre},
    {.key = "kind",
     .byte = &ConcentratorRec::kind,
     .names = kConcentratorTypeNames,
     .texts = kConcentratorTypeTexts},
    {.key = "r",
     .number = &ConcentratorRec::r,
     .unit = Unit::Millimetre,
     .jsonRequired = false,
     .present = &ConcentratorRec::hasR},
    {.key = "t",
     .number = &ConcentratorRec::t,
     .unit = Unit::Millimetre,
     .jsonRequired = false,
     .present = &ConcentratorRec::hasT},
    {.key = "K_sigma",
     .number = &ConcentratorRec::kSigma,
     .jsonRequired = false,
     .present = &ConcentratorRec::hasKSigma},
    {.key = "K_tau",
     .number = &ConcentratorRec::kTau,
     .jsonRequired = false,
     .present = &ConcentratorRec::hasKTau},
}};
inline constexpr std::array<EditorColumn, 6> kConcentratorColumns{
    {{KORDEL_WINDOW_TEXT("ElementKinds", "Z, мм"), 0},
     {KORDEL_WINDOW_TEXT("ElementKinds", "Вид"), 1},
     {KORDEL_WINDOW_TEXT("ElementKinds", "r, мм"), 2},
     {KORDEL_WINDOW_TEXT("ElementKinds", "t, мм"), 3},
     {"Kσ", 4},
     {"Kτ", 5}}};

}  // namespace kinds

inline constexpr KindDesc<Tcilinders> kSegmentKind{
    &Shaft::Cilinders,
    Msg::KindSegment,
    {},
    'c',
    0,
    "segments",
    kinds::kSegmentFields,
    0,
    KORDEL_WINDOW_TEXT("ElementKinds", "Цилиндры/Конусы"),
    kinds::kSegmentColumns,
    KORDEL_WINDOW_TEXT("ElementKinds", "добавление цилиндра/конуса"),
    KORDEL_WINDOW_TEXT("ElementKinds", "вставку цилиндра/конуса"),
    KORDEL_WINDOW_TEXT("ElementKinds", "удаление цилиндра/конуса")};
inline constexpr KindDesc<totver> kBoreKind{
    &Shaft::Otver,
    Msg::KindBore,
    {},
    't',
    4,
    "bores",
    kinds::kBoreFields,
    4,
    KORDEL_WINDOW_TEXT("ElementKinds", "Отверстия"),
    kinds::kBoreColumns,
    KORDEL_WINDOW_TEXT("ElementKinds", "добавление отверстия"),
    KORDEL_WINDOW_TEXT("ElementKinds", "вставку отверстия"),
    KORDEL_WINDOW_TEXT("ElementKinds", "удаление отверстия")};
inline constexpr KindDesc<Topor> kSupportKind{
    &Shaft::Opor,
    Msg::KindSupport,
    {},
    'o',
    1,
    "supports",
    kinds::kSupportFields,
    3,
    KORDEL_WINDOW_TEXT("ElementKinds", "Опоры"),
    kinds::kSupportColumns,
    KORDEL_WINDOW_TEXT("ElementKinds", "добавление опоры"),
    KORDEL_WINDOW_TEXT("ElementKinds", "вставку опоры"),
    KORDEL_WINDOW_TEXT("ElementKinds", "удаление опоры")};
inline constexpr KindDesc<Tforces> kForceKind{&Shaft::Forces,
                                              Msg::KindForce,
                                              {},
                                              'f',
                                              2,
                                              "forces",
                                              kinds::kForceFields,
                                              1,
                                              KORDEL_WINDOW_TEXT("ElementKinds", "Силы"),
                                              kinds::kForceColumns,
                                              KORDEL_WINDOW_TEXT("ElementKinds", "добавление силы"),
                                              KORDEL_WINDOW_TEXT("ElementKinds", "вставку силы"),
                                              KORDEL_WINDOW_TEXT("ElementKinds", "удаление силы")};
inline constexpr KindDesc<Tmi> kMomentKind{&Shaft::Mi,
                                           Msg::KindMoment,
                                           {},
                                           'm',
                                           3,
                                           "moments",
                                           kinds::kMomentFields,
                                           2,
                                           KORDEL_WINDOW_TEXT("ElementKinds", "Изгибающие моменты"),
                                           kinds::kMomentColumns,
                                           KORDEL_WINDOW_TEXT("ElementKinds", "добавление момента"),
                                           KORDEL_WINDOW_TEXT("ElementKinds", "вставку момента"),
                                           KORDEL_WINDOW_TEXT("ElementKinds", "удаление момента")};

// The kinds below are kept in the JSON description only; their editor tabs follow the written
// five, in this order.
inline constexpr KindDesc<TorqueList> kTorqueKind{
    &Shaft::torques,
    Msg::KindTorque,
    Msg::BeyondTorques,
    0,
    -1,
    "torques",
    kinds::kTorqueFields,
    5,
    KORDEL_WINDOW_TEXT("ElementKinds", "Крутящие моменты"),
    kinds::kTorqueColumns,
    KORDEL_WINDOW_TEXT("ElementKinds", "добавление крутящего момента"),
    KORDEL_WINDOW_TEXT("ElementKinds", "вставку крутящего момента"),
    KORDEL_WINDOW_TEXT("ElementKinds", "удаление крутящего момента")};
inline constexpr KindDesc<AxialForceList> kAxialForceKind{
    &Shaft::axialForces,
    Msg::KindAxialForce,
    Msg::BeyondAxialForces,
    0,
    -1,
    "axial_forces",
    kinds::kAxialForceFields,
    6,
    KORDEL_WINDOW_TEXT("ElementKinds", "Осевые силы"),
    kinds::kAxialForceColumns,
    KORDEL_WINDOW_TEXT("ElementKinds", "добавление осевой силы"),
    KORDEL_WINDOW_TEXT("ElementKinds", "вставку осевой силы"),
    KORDEL_WINDOW_TEXT("ElementKinds", "удаление осевой силы")};
inline constexpr KindDesc<ExtraSupportList> kExtraSupportKind{
    &Shaft::extraSupports,
    Msg::KindExtraSupport,
    Msg::BeyondExtraSupports,
    0,
    -1,
    "extra_supports",
    kinds::kExtraSupportFields,
    7,
    KORDEL_WINDOW_TEXT("ElementKinds", "Промежуточные опоры"),
    kinds::kExtraSupportColumns,
    KORDEL_WINDOW_TEXT("ElementKinds", "добавление промежуточной опоры"),
    KORDEL_WINDOW_TEXT("ElementKinds", "вставку промежуточной опоры"),
    KORDEL_WINDOW_TEXT("ElementKinds", "удаление промежуточной опоры")};
inline constexpr KindDesc<DistributedLoadList> kDistributedLoadKind{
    &Shaft::distributedLoads,
    Msg::KindDistributedLoad,
    Msg::BeyondDistributedLoads,
    0,
    -1,
    "distributed_loads",
    kinds::kDistributedLoadFields,
    8,
    KORDEL_WINDOW_TEXT("ElementKinds", "Распределенные нагрузки"),
    kinds::kDistributedLoadColumns,
    KORDEL_WINDOW_TEXT("ElementKinds", "добавление распределенной нагрузки"),
    KORDEL_WINDOW_TEXT("ElementKinds", "вставку распределенной нагрузки"),
    KORDEL_WINDOW_TEXT("ElementKinds", "удаление распределенной нагрузки")};
inline constexpr KindDesc<MassList> kMassKind{
    &Shaft::masses,
    Msg::KindMass,
    Msg::BeyondMasses,
    0,
    -1,
    "masses",
    kinds::kMassFields,
    9,
    KORDEL_WINDOW_TEXT("ElementKinds", "Массы"),
    kinds::kMassColumns,
    KORDEL_WINDOW_TEXT("ElementKinds", "добавление массы"),
    KORDEL_WINDOW_TEXT("ElementKinds", "вставку массы"),
    KORDEL_WINDOW_TEXT("ElementKinds", "удаление массы")};

inline constexpr KindDesc<ConcentratorList> kConcentratorKind{
    &Shaft::concentrators,
    Msg::KindConcentrator,
    Msg::BeyondConcentrators,
    0,
    -1,
    "concentrators",
    kinds::kConcentratorFields,
    10,
    KORDEL_WINDOW_TEXT("ElementKinds", "Концентраторы напряжений"),
    kinds::kConcentratorColumns,
    KORDEL_WINDOW_TEXT("ElementKinds", "добавление концентратора напряжений"),
    KORDEL_WINDOW_TEXT("ElementKinds", "вставку концентратора напряжений"),
    KORDEL_WINDOW_TEXT("ElementKinds", "удаление концентратора напряжений")};

/// Every kind, in the order of the JSON description.
inline constexpr auto kElementKinds = std::tie(
    kSegmentKind, kBoreKind, kSupportKind, kForceKind, kMomentKind, kTorqueKind, kAxialForceKind,
    kExtraSupportKind, kDistributedLoadKind, kMassKind, kConcentratorKind);

/// The kinds a shaft file holds: the first five.
inline constexpr std::size_t kWrittenKinds = 5;
inline constexpr std::size_t kKindCount = std::tuple_size_v<decltype(kElementKinds)>;

/// Calls f(kind) for every kind, in the order of the JSON description.
template <class F>
constexpr void forEachKind(F&& f) {
    std::apply([&f](const auto&... kind) { (f(kind), ...); }, kElementKinds);
}

/// Calls f(kind) for the kind at `index` of kElementKinds (nothing for an index past the end).
template <class F>
constexpr void withKind(std::size_t index, F&& f) {
    std::size_t i = 0;
    forEachKind([&](const auto& kind) {
        if (i++ == index) f(kind);
    });
}

}  // namespace kordel
