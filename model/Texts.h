// The texts the engineering core gives the user (refusals, failures, the names of the summary's
// checks), each an id with its arguments and one table per language that turns it into text. The
// Russian table holds the program's texts letter for letter; the window and the calculator choose
// the language once at start.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Marks a window text that a table of the core holds (an editor table's title, an undo step's
/// name): the core keeps the written text, the window translates it where it shows it, in
/// `context`. The translation tools know this name as one of their markers.
#define KORDEL_WINDOW_TEXT(context, text) text

namespace kordel {

enum class Language : std::uint8_t { Russian, English };

/// The language of every text made from here on; Russian until another is chosen. Meant to be
/// set once, at the program's start (any thread may read it).
Language textLanguage();
void setTextLanguage(Language language);

/// A text of the core. `{0}`, `{1}` … in a table's entry stand for the arguments.
enum class Msg : std::uint16_t {
    // A text given whole, as it stands (from outside the tables: a name, a library's text).
    Plain,  // {0}
    // Element kinds, as a message names an element before its number ("Сила 2").
    KindSegment,
    KindBore,
    KindSupport,
    KindForce,
    KindMoment,
    KindTorque,
    KindAxialForce,
    KindExtraSupport,
    KindDistributedLoad,
    KindMass,
    KindConcentrator,
    // The calculation's refusals.
    NoGeometry,
    NoSupports,
    NotLoaded,
    TwoSupportsNeeded,
    SupportsCoincide,
    SupportsOnOnePoint,  // {0} step, mm
    NoModulus,
    ModulusNotPositive,
    NoStep,
    LengthNotPositive,
    DiameterNotPositive,
    StepTooFine,
    ShaftShorterThanStep,
    OutsideScheme,     // {0} kind, {1} number
    BoreOutsideShaft,  // {0} number
    BoreNotSmaller,
    ExactNotConverged,  // {0} from, {1} to (mm)
    CalculationStopped,
    // The refusals of what lies beyond two rigid supports and point loads (the support
    // stiffness, further supports, distributed loads, masses, the weight) and of the beam engine.
    // Supports A and B are named by their letter, further supports by their number in their own
    // list; the engine, given no shaft, numbers all its supports in one list from 0.
    SupportStiffnessNotPositive,       // {0} support: A, B (or the engine's number)
    ExtraSupportStiffnessNotPositive,  // {0} number
    ElementOutsideShaft,               // {0} kind, {1} number
    ElementBeyondShaft,                // {0} kind, {1} number
    DistributedLoadLength,             // {0} number
    MassNegative,                      // {0} number
    SupportsNumberedCoincide,          // {0}, {1} the engine's numbers
    ExtraSupportsCoincide,             // {0}, {1} numbers
    ExtraSupportAtSupport,             // {0} number, {1} A or B
    SupportsNumberedTooClose,          // {0}, {1} the engine's numbers
    ExtraSupportsTooClose,             // {0}, {1} numbers
    ExtraSupportTooCloseToSupport,     // {0} number, {1} A or B
    SupportsDoNotHold,
    NoDensity,
    DensityNotPositive,
    PoissonInvalid,
    NoMassForCriticalSpeed,
    // Failures of arithmetic and of the model's lists and numbers.
    Overflow,
    DivisionByZero,
    InvalidOperation,
    ListIndexOutOfBounds,  // {0} index
    NotAFloat,             // {0} text
    ElementFailed,         // {0} kind, {1} number, {2} the failure's text
    ReadError,
    ShaftFileCannotHold,  // {0} path, {1} what the shaft holds beyond the file's kinds
    // What a shaft holds beyond the kinds a shaft file keeps, as the refusals list it.
    BeyondTorques,
    BeyondAxialForces,
    BeyondExtraSupports,
    BeyondDistributedLoads,
    BeyondMasses,
    BeyondConcentrators,
    BeyondSupportStiffness,
    BeyondSelfWeightOfShaft,
    BeyondAxialSupport,
    // The system's reasons for a failed file operation, said in brackets after the file.
    SysNoSuchFile,
    SysNoAccess,
    SysNotPermitted,
    SysNoSpace,
    SysQuota,
    SysReadOnly,
    SysDeviceFailed,
    SysNoMemory,
    SysFolder,
    SysNotAFolder,
    SysLinkLoop,
    SysNameTooLong,
    SysTooLarge,
    SysProcessFiles,
    SysSystemFiles,
    SysNotOpen,
    SysExists,
    SysBusy,
    SysOtherDisk,
    SysNoDevice,
    SysUnavailable,
    SysInterrupted,
    SysStale,
    SysInvalid,
    SysNotEmpty,
    SysOther,  // {0} errno
    NotAFilePipe,
    NotAFileSocket,
    NotAFileDevice,
    FileError,  // {0} path, {1} reason
    // Reading a shaft's bytes and saving them.
    SourceFileTooLong,  // {0} bytes, {1} why
    SourceTooLong,      // {0} bytes, {1} why
    ShaftFileBoundWhy,  // {0} elements
    ShaftJsonBoundWhy,
    SaveFolderNotWritable,  // {0} path, {1} folder, {2} SaveOldFileKept or nothing
    SaveOldFileKept,
    // The JSON shaft description's reader.
    NumberOutOfRange,  // {0} the text
    JsonPlace,         // {0} line, {1} column
    JsonNoKey,         // {0} key
    JsonUnknownKey,    // {0} where
    JsonRepeatedKey,   // {0} where
    JsonFormatExpected,
    JsonAxialSupportExpected,  // {0} where
    JsonOneOfExpected,         // {0} where, {1} the names allowed
    JsonOr,                    // between the last two names allowed
    JsonTruncated,
    JsonSyntax,
    JsonVersionOnlyOne,  // {0} the version given
    JsonShaftExpected,
    JsonVersionExpected,
    JsonObjectExpected,  // {0} where
    JsonBoolExpected,    // {0} where
    JsonArrayExpected,   // {0} where
    JsonNumberExpected,  // {0} where
    JsonNulByte,
    // The materials table.
    TableNotOpened,     // {0} path, {1} reason
    TableDamaged,       // {0} path, {1} why
    TableNotATable,     // {0} path
    TableHeaderVsFile,  // {0} header, {1} file, bytes
    TableFieldsUnterminated,
    TableHeaderVsFields,      // {0} header, {1} by the fields, bytes
    TableFieldsVsRecord,      // {0} fields, {1} record, bytes
    TableRecordsVsFile,       // {0} records, {1} record bytes, {2} file bytes
    TableFieldOutsideRecord,  // {0} field, {1} record bytes
    TableStepCreate,
    TableStepWrite,
    TableStepSync,
    TableStepRename,
    TableStepUnavailable,
    TableFolderNotSynced,  // {0} path, {1} reason
    TableWriteFailed,      // {0} path, {1} reason
    TableWriteStepFailed,  // {0} path, {1} step, {2} reason
    TableWriteError,       // {0} path
    TableLocked,           // {0} path
    TableNotFound,         // {0} path
    TableNeedsTwoFields,
    TableModulusNotNumeric,
    TableNotOpen,
    TableCannotRead,          // {0} path
    TableInRecord,            // {0} record, {1} grade, {2} path
    TableFieldNotANumber,     // {0} TableInRecord, {1} field, {2} text
    TableFieldOutOfRange,     // {0} TableInRecord, {1} field, {2} text
    TableModulusOutOfRange,   // {0} TableInRecord, {1} text
    TableReadOnly,            // {0} path
    TableModulusNotPositive,  // {0} value
    TableNumberTooWide,       // {0} value, {1} field, {2} width
    TableControlCharacter,    // {0} field, {1} code
    TableNulCharacter,        // {0} field
    TableTextTooWide,         // {0} text, {1} field, {2} width
    TableRebuilt,             // {0} path
    TableRecordDeleted,       // {0} record, {1} path
    TableFieldNotNumeric,     // {0} field
    TableCannotCreate,        // {0} path
    TableEmpty,               // {0} path
    TableFileNamed,           // {0} the failure, {1} path
    TextNotUtf8,              // {0} text
    CharacterNotInCodePage,   // {0} character, {1} code page
    // kordeld-calc: its options, its messages and the headings of its text output.
    CliNotANumber,        // {0} option, {1} text
    CliNotPositive,       // {0} option, {1} text
    CliNotAnInteger,      // {0} option, {1} text
    CliNoValue,           // {0} option
    CliFlagWithValue,     // {0} option, {1} value
    CliGivenTwice,        // {0} option
    CliDecimalExpected,   // {0} value
    CliFormatExpected,    // {0} value
    CliJobsAtLeastOne,    // {0} value
    CliLanguageExpected,  // {0} value
    CliWriteSampleNoFile,
    CliConvertTwoFiles,
    CliUnknownOption,  // {0} option
    CliStdinTwice,
    CliAlone,  // {0} option
    CliFilesOrSample,
    CliNoShaft,
    CliModulusWithTable,
    CliLimitsBearing,     // {0} value
    CliLimitsPositive,    // {0} key, {1} value
    CliLimitsKeyValue,    // {0} item
    CliLimitsUnknownKey,  // {0} key
    CliStandardInput,
    CliStandardOutput,
    CliMoreHelp,         // {0} program
    CliGradeNotInTable,  // {0} grade, {1} path
    CliGradeModulus,     // {0} grade, {1} path, {2} the value written
    CliNoMemoryToCalculate,
    CliNoMemoryPoints,  // {0} points
    CliHelpNotWritten,
    CliVersionNotWritten,
    CliResultNotWritten,
    CliNoMemory,
    CliInternalError,  // {0} what
    CliFile,           // {0} name
    CliShaftLength,    // {0} length, {1} step (mm), the count of points follows
    CliModulus,        // {0} modulus
    CliReactions,
    CliNone,
    CliStepError,  // {0} … {5}: Mx, TetaX, FiX, My, TetaY, FiY
    CliExactTable,
    CliSummaryEntry,  // {0} name, {1} exact, {2} unit, {3} stepwise, {4} z, {5} CliWithShear…
    CliPlaneX,
    CliPlaneY,
    CliResultants,
    CliSummaryHeading,
    CliMaxDeflection,
    CliMaxMoment,
    CliSlopeAtA,
    CliSlopeAtB,
    CliDeflectionUnderForce,  // {0} force
    CliSlopeUnderForce,       // {0} force
    CliCheckHeading,
    CliCheckEntry,       // {0} name, {1} exact, {2} unit, {3} stepwise, {4} allowable, {5} margin,
                         // {6} verdict, {7} CliWithShear… or nothing
    CliWithShear,        // {0} value, {1} unit
    CliWithShearJudged,  // {0} value, {1} unit
    CliShearShare,       // {0} per cent
    CliShearHeading,     // {0} Poisson's ratio
    CliMaxSpanDeflection,
    CliLimitsJudge,  // {0} value
    UnitMicrometre,
    UnitNewtonMillimetre,
    UnitMillimetreToTheFourth,
    CliDensity,        // {0} kg/m³
    CliExtraReaction,  // {0} kind, {1} number, {2} z (mm), {3} and {4} the reaction's texts
    CliCriticalSpeedNotInCsv,
    // kordeld-calc's strength check: its options, its messages and its text output.
    CliStrengthNotANumber,      // {0} option, {1} text
    CliStrengthDataKeyValue,    // {0} item
    CliStrengthDataUnknownKey,  // {0} key
    CliEquivalentExpected,      // {0} value
    CliTorsionExpected,         // {0} value
    CliRoughnessWithSurfaceFactor,
    CliStrengthDataWithModulus,  // {0} the values lacking
    CliStrengthDataWhere,        // {0} the table
    CliStrengthHeading,
    CliStrengthGrade,     // {0} … {5}: σв, σт, σ-1, τ-1, ψσ, ψτ
    CliStrengthSettings,  // {0} Kп, {1} [sT], {2} [s], {3} by whom, {4} torsion, {5} KF
                          // or CliRoughness, {6} KV
    CliByTresca,
    CliByMises,
    CliTorsionReversed,
    CliTorsionPulsating,
    CliRoughness,  // {0} Rz, µm
    CliSectionsHeading,
    CliSigmaBending,
    CliSigmaEquivalent,
    CliSigmaEquivalentPeak,
    CliVerdictAndWhat,
    CliWeakestStatic,   // {0} sT, {1} z (mm), {2} [sT], {3} verdict
    CliWeakestFatigue,  // {0} s, {1} z (mm), {2} [s], {3} verdict
    CliSectionFactorsHeading,
    CliSectionAt,  // {0} z, {1} CliLeftSide or nothing, {2} d, {3} CliBoreDiameter or nothing
    CliLeftSide,
    CliBoreDiameter,  // {0} d0, mm
    CliStrengthAtPoints,
    UnitNewton,
    // The reaction and readout texts.
    Reaction,            // {0} name (Rax, …, Ra, Rb), {1} value, N
    ReactionAngle,       // {0} angle, degrees
    ReadoutAngle,        // {0} angle, degrees
    SlopeRadians,        // {0} value
    ReadoutMicrometres,  // {0} value
    ReadoutZ,            // {0} z, mm
    // The summary's stiffness check.
    CheckMaxSpanDeflection,
    CheckDeflectionUnderForce,  // {0} force number
    CheckSlopeAtA,
    CheckSlopeAtB,
    UnitMillimetre,
    UnitRadian,
    VerdictOk,
    VerdictExceeded,
    BearingDeepGrooveBall,
    BearingCylindricalRoller,
    BearingTaperedRoller,
    BearingSelfAligning,
    BearingOwnValue,
    // The summary of a shaft beyond two rigid supports and point loads, and the critical speed.
    NoStepError,
    CriticalSpeedRayleigh,
    CriticalSpeedDunkerley,
    UnitRpm,
    // The strength check of a section: its refusals ({0}, {1} … the values).
    StrengthShaftDiameter,        // {0} d, mm
    StrengthBoreNegative,         // {0} d0, mm
    StrengthBoreNotSmaller,       // {0} d0, {1} d, mm
    StrengthYieldNotPositive,     // {0} σт
    StrengthOverloadNotPositive,  // {0} Kп
    StrengthSizeOutsideStandard,  // {0} d, {1} the largest, mm
    StrengthBlankDiameter,        // {0} d, mm
    StrengthRoughnessOutside,     // {0} Rz, {1} from, {2} to, µm
    StrengthTooSoftForSurface,    // {0} σв, {1} the lowest
    StrengthRatioSigma,           // {0} Kσ/Kdσ
    StrengthRatioTau,             // {0} Kτ/Kdτ
    StrengthSurfaceSigma,         // {0} KFσ
    StrengthSurfaceTau,           // {0} KFτ
    StrengthHardening,            // {0} KV
    StrengthAnisotropy,           // {0} KA
    StrengthEnduranceSigma,       // {0} σ-1
    StrengthEnduranceTau,         // {0} τ-1
    StrengthPsiSigma,             // {0} ψσ
    StrengthPsiTau,               // {0} ψτ
    StrengthUltimateNotPositive,  // {0} σв
    StrengthAllowableStatic,      // {0} [sT]
    StrengthAllowableFatigue,     // {0} [s]
    StrengthOutsideFit,           // {0} t/r, {1} the table, {2} from, {3} to
    StrengthNoShoulder,           // {0} d, {1} D, mm
    StrengthFilletRadius,         // {0} r, mm
    StrengthGrooveRadius,         // {0} r, mm
    StrengthFilletTooLarge,       // {0} r, {1} (D − d)/2, mm
    StrengthNoTable,
    StrengthUserKSigma,    // {0} Kσ
    StrengthUserKTau,      // {0} Kτ
    StrengthGradeMissing,  // {0} grade, {1} the values missing
    // Whose failure it is: "Концентратор 3 (галтель): радиус …".
    StrengthSubjectFailure,       // {0} subject, {1} the failure, from a small letter
    StrengthConcentratorSubject,  // {0} number, {1} kind
    StrengthShoulderSubject,      // {0} z, mm
    StrengthSectionSubject,       // {0} z, mm
    // The concentrators' kinds and the tables their factors come from.
    ConcentratorFillet,
    ConcentratorGroove,
    ConcentratorKeywayEndMill,
    ConcentratorKeywayDiscMill,
    ConcentratorPressFit,
    ConcentratorThread,
    ConcentratorUserFactors,
    FitShoulderTension,
    FitShoulderBending,
    FitShoulderTorsion,
    FitGrooveTension,
    FitGrooveBending,
    FitGrooveTorsion,
    SourceFillet,
    SourceGroove,
    SourceUserRatios,
    SourceUserFactors,
    SourceSmooth,
    SourceShoulderWithoutFillet,
    // The strength check of a shaft: its refusals.
    StrengthTorquesUnbalanced,  // {0} the sum, N·mm
    StrengthElementOutside,     // {0} kind, {1} number, {2} Z, {3} the shaft's length, mm
    StrengthNotAtShoulder,      // {0} Z, {1} the nearest shoulder's z, mm
    StrengthNoShoulders,        // {0} Z, mm
    StrengthFilletRadiusMissing,
    StrengthGrooveMissing,
    StrengthGrooveDepth,       // {0} t, {1} the shaft's radius there, mm
    StrengthConcentratorKind,  // {0} number, {1} the kind's byte
    // What a dangerous section is, and its verdict.
    WhatShoulder,      // {0} d, {1} D, mm
    WhatElement,       // {0} kind (from a small letter), {1} number
    WhatConcentrator,  // {0} number, {1} kind
    WhatMaxBending,
    WhatMaxEquivalent,
    WhatMinFatigue,
    StrengthVerdictStatic,
    StrengthVerdictFatigue,
    StrengthVerdictBoth,
    kCount
};

/// An id with its arguments, kept so that it can be turned into text in any language later.
struct Message {
    Msg id = Msg::kCount;
    std::vector<std::string> args;

    Message() = default;
    Message(Msg messageId, std::initializer_list<std::string> arguments = {})
        : id(messageId), args(arguments) {}

    /// The text in `language` (by default the chosen one).
    std::string text(Language language) const;
    std::string text() const { return text(textLanguage()); }

    friend bool operator==(const Message&, const Message&) = default;
};

/// The language a command line names: "ru" or "en"; none for anything else.
std::optional<Language> languageNamed(std::string_view name);

/// The text of `id` with `args` in the chosen language.
std::string text(Msg id, std::initializer_list<std::string_view> args = {});

/// The texts of several messages, in order, in the chosen language.
std::vector<std::string> texts(const std::vector<Message>& messages);

/// `text` with its first letter small, to follow a subject and a colon ("Концентратор 3: радиус
/// …"): a Cyrillic capital, or a Latin one that starts a word of small letters (so that "Kσ" and
/// "KF" keep theirs). Anything else is left as it is.
std::string lowerFirst(std::string text);

}  // namespace kordel
