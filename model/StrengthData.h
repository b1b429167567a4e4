// The strength data of a steel grade and the failure of the strength check. Both sides of the
// check share them: the materials table that holds the data and the solver that uses them.
#pragma once

#include "model/Errors.h"
#include "model/Numbers.h"
#include "model/Texts.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kordel {

/// One strength value of a grade. The order is that of the materials table's fields after the
/// grade's name and its modulus.
enum class GradeValue { SigmaV, SigmaT, SigmaM1, TauM1, PsiSigma, PsiTau, Poisson, Density };
inline constexpr std::size_t kGradeValueCount = 8;

/// The value's name in messages in the chosen language: "σв", "σт", "σ-1", "τ-1", "ψσ", "ψτ",
/// "ν", "ρ"; in English the ultimate and the yield strength are σu and σy.
inline const char* gradeValueSymbol(GradeValue v) {
    static const char* const kRussian[kGradeValueCount] = {"σв", "σт", "σ-1", "τ-1",
                                                           "ψσ", "ψτ", "ν",   "ρ"};
    static const char* const kEnglish[kGradeValueCount] = {"σu", "σy", "σ-1", "τ-1",
                                                           "ψσ", "ψτ", "ν",   "ρ"};
    const auto i = static_cast<std::size_t>(v);
    return textLanguage() == Language::English ? kEnglish[i] : kRussian[i];
}

/// The strength data of one grade. Stresses in N/mm² (= MPa), density in kg/m³.
struct GradeStrength {
    double sigmaV = 0;    ///< ultimate strength σв
    double sigmaT = 0;    ///< yield strength σт
    double sigmaM1 = 0;   ///< endurance limit in fully reversed bending σ-1
    double tauM1 = 0;     ///< endurance limit in fully reversed torsion τ-1
    double psiSigma = 0;  ///< sensitivity of the bending endurance to the mean stress ψσ
    double psiTau = 0;    ///< the same in torsion ψτ
    double poisson = 0;   ///< Poisson's ratio ν
    double density = 0;   ///< ρ, kg/m³

    double& operator[](GradeValue v) {
        double* const fields[kGradeValueCount] = {&sigmaV,   &sigmaT, &sigmaM1, &tauM1,
                                                  &psiSigma, &psiTau, &poisson, &density};
        return *fields[static_cast<std::size_t>(v)];
    }
    double operator[](GradeValue v) const { return (*const_cast<GradeStrength*>(this))[v]; }
    bool operator==(const GradeStrength&) const = default;
};

/// One value a strength message names: a number (written in the program's general format with 4
/// digits, with the decimal separator of the text), a text of the core's table (the name of a
/// kind or a table), or a text as it stands (a grade's name).
class StrengthArg {
public:
    StrengthArg(long double number) : number_(number) {}  // NOLINT: numbers are the common case
    StrengthArg(double number) : number_(number) {}       // NOLINT
    StrengthArg(Msg id) : kind_(Kind::Id), id_(id) {}     // NOLINT
    StrengthArg(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}  // NOLINT
    StrengthArg(const char* text) : StrengthArg(std::string(text)) {}             // NOLINT

    /// The value as a message writes it, in `language`.
    std::string text(char decimalSeparator, Language language) const {
        switch (kind_) {
            case Kind::Number:
                return formatGeneral(number_, 4, decimalSeparator);
            case Kind::Id:
                return Message(id_).text(language);
            case Kind::Text:
                break;
        }
        return text_;
    }

private:
    enum class Kind : std::uint8_t { Number, Id, Text };
    Kind kind_ = Kind::Number;
    long double number_ = 0;
    Msg id_ = Msg::Plain;
    std::string text_;
};

/// A value the strength check cannot work with: an element's size, a factor outside the range of
/// its table, an allowable of zero, a grade without data. It is a text of the core's table with
/// the values it names, kept as numbers so that the window and the calculator write them with
/// their own decimal separator; what() has the comma. A failure can be said of a subject (the
/// element it belongs to): "Концентратор 3 (галтель): радиус галтели r = 0 мм …".
class EStrengthError : public KordelError {
public:
    explicit EStrengthError(Msg id, std::vector<StrengthArg> args = {})
        : EStrengthError(Part{id, std::move(args)}, std::nullopt) {}

    /// This failure said of `subject` (a text of the table with its own values).
    EStrengthError about(Msg subject, std::vector<StrengthArg> subjectArgs) const {
        return EStrengthError(failure_, Part{subject, std::move(subjectArgs)});
    }

    /// The text in `language` (by default the chosen one) with `decimalSeparator` in its numbers.
    std::string text(char decimalSeparator, Language language) const {
        std::string failure = failure_.text(decimalSeparator, language);
        if (!subject_) return failure;
        return Message(Msg::StrengthSubjectFailure,
                       {subject_->text(decimalSeparator, language), lowerFirst(std::move(failure))})
            .text(language);
    }
    std::string text(char decimalSeparator) const { return text(decimalSeparator, textLanguage()); }

    /// The failure as a message of the table, its numbers written with `decimalSeparator`.
    Message messageWith(char decimalSeparator) const {
        return message(failure_, subject_, decimalSeparator);
    }

    /// The failure's own text id, without its subject.
    Msg id() const { return failure_.id; }

private:
    struct Part {
        Msg id;
        std::vector<StrengthArg> args;

        std::string text(char sep, Language language) const {
            Message m(id);
            m.args = texts(sep, language);
            return m.text(language);
        }
        std::vector<std::string> texts(char sep, Language language) const {
            std::vector<std::string> out;
            out.reserve(args.size());
            for (const StrengthArg& a : args) out.push_back(a.text(sep, language));
            return out;
        }
    };

    EStrengthError(Part failure, std::optional<Part> subject)
        : KordelError(message(failure, subject, ',')),
          failure_(std::move(failure)),
          subject_(std::move(subject)) {}

    static Message message(const Part& failure, const std::optional<Part>& subject, char sep) {
        const Language language = textLanguage();
        Message m(failure.id);
        m.args = failure.texts(sep, language);
        if (!subject) return m;
        return Message(Msg::StrengthSubjectFailure,
                       {subject->text(sep, language), lowerFirst(m.text(language))});
    }

    Part failure_;
    std::optional<Part> subject_;
};

}  // namespace kordel
