// Writing and reading JSON shaft descriptions. The reader is a SAX handler over nlohmann's parser:
// it checks each value where it stands and keeps only the elements read so far (never a tree of
// the whole document), so a large file costs little more than its text and its elements, and a
// value of the wrong kind stops the reading at once, however deep it would nest.
#include "files/ShaftJson.h"

#include "files/ShaftFile.h"
#include "files/ShaftSource.h"
#include "files/SystemErrors.h"
#include "model/ElementKinds.h"
#include "model/TextEscape.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <vector>

namespace kordel {

namespace {

constexpr std::string_view kFormat = "kordeld-shaft";
constexpr int kVersion = 1;

// ---- Writing

void appendNumber(std::string& out, const Real48& v) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v.exactDouble());
    out.append(buf, res.ptr);
}

// One element's members, in the order of its kind's fields.
template <class Kind>
void appendElement(std::string& out, const Kind& kind, const typename Kind::Record& rec) {
    bool first = true;
    for (const auto& field : kind.fields) {
        if (!field.inJson) continue;
        if (field.jsonOmitZero && (rec.*field.number).isZero()) continue;
        if (field.present && rec.*field.present == 0) continue;
        if (!first) out += ", ";
        first = false;
        out += '"';
        out += field.key;
        out += "\": ";
        if (const auto names = byteNames(field); !names.empty()) {
            out += '"';
            out += names[std::min<std::size_t>(rec.*field.byte, names.size() - 1)];
            out += '"';
        } else {
            appendNumber(out, rec.*field.number);
        }
    }
}

template <class Kind>
void appendList(std::string& out, const Kind& kind, const Shaft& shaft) {
    out += "  \"";
    out += kind.jsonKey;
    out += "\": [";
    const auto& list = kind.of(shaft);
    if (!list.empty()) {
        bool first = true;
        for (const auto& rec : list) {
            out += first ? "\n    {" : ",\n    {";
            appendElement(out, kind, rec);
            out += '}';
            first = false;
        }
        out += "\n  ";
    }
    out += ']';
}

// The keys of the shaft's settings beside its lists.
constexpr std::string_view kStiffnessKey = "support_stiffness";
constexpr std::string_view kSelfWeightKey = "self_weight";
constexpr std::string_view kAxialSupportKey = "axial_support";

// ---- Reading

// An element as read, before it becomes a record: its numbers and bytes by field index.
constexpr std::size_t kMaxFields = 8;
struct Element {
    std::array<Real48, kMaxFields> numbers{};
    std::array<std::uint8_t, kMaxFields> bytes{};
    std::uint32_t seen = 0;  // bit f: field f was given
};
static_assert(
    [] {
        bool fits = true;
        forEachKind([&fits](const auto& kind) { fits = fits && kind.fields.size() <= kMaxFields; });
        return fits;
    }(),
    "every kind's fields have a place in an Element and a bit in its seen mask");

// The members of one kind's JSON element, from its description. A key not listed is refused.
struct KindInfo {
    std::string_view list;
    struct Member {
        std::string_view key;
        std::size_t field;                        // index into the kind's fields
        std::span<const std::string_view> names;  // a byte's names; empty for a number
        bool required;
    };
    // Numbers first, then the named bytes: the order missing keys are named in.
    std::vector<Member> members;
    void (*append)(Shaft&, const Element&);
};

template <std::size_t Index>
void appendElementAt(Shaft& shaft, const Element& e) {
    const auto& kind = std::get<Index>(kElementKinds);
    typename std::decay_t<decltype(kind)>::Record rec{};
    for (std::size_t f = 0; f < kind.fields.size(); ++f) {
        const auto& field = kind.fields[f];
        if (!field.inJson) continue;
        if (field.number) {
            rec.*field.number = e.numbers[f];
        } else {
            rec.*field.byte = e.bytes[f];
        }
        if (field.present) rec.*field.present = (e.seen >> f & 1U) ? 1 : 0;
    }
    kind.of(shaft).append(rec);
}

template <std::size_t... I>
std::array<KindInfo, kKindCount> describeKinds(std::index_sequence<I...>) {
    std::array<KindInfo, kKindCount> out{};
    const auto one = [](const auto& kind, KindInfo& info) {
        info.list = kind.jsonKey;
        for (const bool named : {false, true}) {
            for (std::size_t f = 0; f < kind.fields.size(); ++f) {
                const auto& field = kind.fields[f];
                const auto names = byteNames(field);
                if (field.inJson && names.empty() != named) {
                    info.members.push_back({field.key, f, names, field.jsonRequired});
                }
            }
        }
    };
    (one(std::get<I>(kElementKinds), out[I]), ...);
    ((out[I].append = &appendElementAt<I>), ...);
    return out;
}

const std::array<KindInfo, kKindCount>& kindInfos() {
    static const std::array<KindInfo, kKindCount> infos =
        describeKinds(std::make_index_sequence<kKindCount>{});
    return infos;
}

std::optional<std::size_t> listKind(std::string_view name) {
    for (std::size_t k = 0; k < kKindCount; ++k) {
        if (name == kindInfos()[k].list) return k;
    }
    return std::nullopt;
}

// The names a value may take, as a message lists them: "V" или "H", "a", "b" или "c".
std::string oneOf(std::span<const std::string_view> names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += i + 1 == names.size() ? kordel::text(Msg::JsonOr) : std::string(", ");
        out += '"';
        out += names[i];
        out += '"';
    }
    return out;
}

// A text from the file (a key, a number's token), fit for a message.
std::string shown(std::string_view text) { return cutForMessage(text); }

// A number the six-byte real cannot hold, as the message says it.
std::string outOfRange(std::string_view token) {
    return text(Msg::NumberOutOfRange, {shown(token)});
}

// Line and column (both from 1, the column in bytes) of the byte before `position`.
std::pair<std::size_t, std::size_t> placeOf(std::string_view text, std::size_t position) {
    const std::size_t end = std::min(position, text.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i + 1 < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return {line, end > lineStart ? end - lineStart : 1};
}

std::string placeText(std::string_view text, std::size_t position) {
    const auto [line, column] = placeOf(text, position);
    return kordel::text(Msg::JsonPlace, {std::to_string(line), std::to_string(column)});
}

class ShaftReader final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit ShaftReader(std::string_view text) : text_(text) {}

    Shaft shaft;        // the elements read so far
    std::string error;  // empty while nothing is wrong

    bool complete() const { return format_ && version_; }

    // Levels: 0 before the document, 1 in the document's object, 2 in a list (or the object of
    // the supports' stiffness), 3 in an element.
    bool start_object(std::size_t) override {
        if (depth_ == 0) return enter();
        if (depth_ == 1 && setting_ == Setting::Stiffness) return enter();
        if (depth_ == 2 && setting_ == Setting::None) {
            element_ = Element{};
            return enter();
        }
        return wrong(expectation());
    }

    bool end_object() override {
        if (depth_ == 3) {
            const KindInfo& k = kindInfos()[*kind_];
            for (const KindInfo::Member& m : k.members) {
                if (m.required && !(element_.seen >> m.field & 1U)) {
                    return fail(elementPath() + ": " + text(Msg::JsonNoKey, {m.key}));
                }
            }
            k.append(shaft, element_);
            ++index_;
        } else if (depth_ == 2) {
            setting_ = Setting::None;  // the supports' stiffness
        } else if (depth_ == 1) {
            if (!format_) return fail(text(Msg::JsonNoKey, {"format"}));
            if (!version_) return fail(text(Msg::JsonNoKey, {"version"}));
        }
        --depth_;
        return true;
    }

    bool start_array(std::size_t) override {
        if (depth_ == 1 && kind_) {
            index_ = 0;
            return enter();
        }
        return wrong(expectation());
    }

    bool end_array() override {
        kind_.reset();
        --depth_;
        return true;
    }

    bool key(std::string& name) override {
        if (depth_ == 2 && setting_ == Setting::Stiffness) return stiffnessKey(name);
        key_ = name;
        if (depth_ == 1) {
            std::uint32_t bit = 0;
            setting_ = Setting::None;
            kind_.reset();
            if (name == "format") {
                bit = 1U << kKindCount;
            } else if (name == "version") {
                bit = 1U << (kKindCount + 1);
            } else if (const auto k = listKind(name)) {
                bit = 1U << *k;
                kind_ = k;
            } else if (name == kStiffnessKey) {
                bit = 1U << (kKindCount + 2);
                setting_ = Setting::Stiffness;
            } else if (name == kSelfWeightKey) {
                bit = 1U << (kKindCount + 3);
                setting_ = Setting::SelfWeight;
            } else if (name == kAxialSupportKey) {
                bit = 1U << (kKindCount + 4);
                setting_ = Setting::AxialSupport;
            } else {
                return fail(text(Msg::JsonUnknownKey, {shown(name)}));
            }
            if (rootSeen_ & bit) return fail(text(Msg::JsonRepeatedKey, {shown(name)}));
            rootSeen_ |= bit;
            return true;
        }
        // In an element.
        for (const KindInfo::Member& m : kindInfos()[*kind_].members) {
            if (name == m.key) {
                if (element_.seen >> m.field & 1U) {
                    return fail(text(Msg::JsonRepeatedKey, {valuePath()}));
                }
                element_.seen |= 1U << m.field;
                field_ = static_cast<int>(m.field);
                names_ = m.names;
                return true;
            }
        }
        return fail(text(Msg::JsonUnknownKey, {elementPath() + "." + shown(name)}));
    }

    bool number_integer(number_integer_t v) override {
        return number(static_cast<long double>(v), std::to_string(v));
    }
    bool number_unsigned(number_unsigned_t v) override {
        return number(static_cast<long double>(v), std::to_string(v));
    }
    bool number_float(number_float_t, const string_t& text) override {
        // The number's own text, read as a typed number is: in extended precision, rounded once.
        // The parser hands the text over with the C library's decimal separator in place of the
        // point; the point is put back, so the number reads the same in every locale.
        std::string typed = text;
        for (char& c : typed) {
            if ((c < '0' || c > '9') && c != '-' && c != '+' && c != 'e' && c != 'E') c = '.';
        }
        long double v = 0;
        if (!tryStrToFloat(typed, '.', v)) return numberRefused(outOfRange(typed));
        return number(v, typed);
    }

    bool string(string_t& s) override {
        if (depth_ == 1 && key_ == "format") {
            if (s != kFormat) return fail(text(Msg::JsonFormatExpected));
            format_ = true;
            return true;
        }
        if (depth_ == 1 && setting_ == Setting::AxialSupport) {
            if (s == "A") {
                shaft.axialSupport = AxialSupport::A;
            } else if (s == "B") {
                shaft.axialSupport = AxialSupport::B;
            } else {
                return fail(text(Msg::JsonAxialSupportExpected, {kAxialSupportKey}));
            }
            return true;
        }
        if (depth_ == 3 && !names_.empty()) {
            const auto found = std::find(names_.begin(), names_.end(), s);
            if (found == names_.end()) {
                return fail(text(Msg::JsonOneOfExpected, {valuePath(), oneOf(names_)}));
            }
            element_.bytes[static_cast<std::size_t>(field_)] =
                static_cast<std::uint8_t>(found - names_.begin());
            return true;
        }
        return wrong(expectation());
    }

    bool null() override { return wrong(expectation()); }
    bool boolean(bool value) override {
        if (depth_ == 1 && setting_ == Setting::SelfWeight) {
            shaft.selfWeight = value;
            return true;
        }
        return wrong(expectation());
    }
    bool binary(binary_t&) override { return wrong(expectation()); }

    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& ex) override {
        if (ex.id == 406) {  // a number beyond the range of a double
            return numberRefused(outOfRange(token));
        }
        const std::string where = placeText(text_, position);
        if (position > text_.size()) {  // the parser read past the end
            return fail(where + text(Msg::JsonTruncated));
        }
        return fail(where + text(Msg::JsonSyntax));
    }

private:
    bool enter() {
        ++depth_;
        return true;
    }

    bool fail(std::string message) {
        error = std::move(message);
        return false;
    }

    bool number(long double v, const std::string& text) {
        if (depth_ == 1 && key_ == "version") {
            if (v != kVersion) {
                return fail(kordel::text(Msg::JsonVersionOnlyOne, {shown(text)}));
            }
            version_ = true;
            return true;
        }
        if (depth_ == 2 && setting_ == Setting::Stiffness) {
            try {
                (stiffnessB_ ? shaft.supportStiffness.b : shaft.supportStiffness.a) = Real48(v);
            } catch (const EMathError&) {
                return fail(stiffnessPath() + ": " + outOfRange(text));
            }
            return true;
        }
        if (depth_ != 3 || !names_.empty()) return wrong(expectation());
        try {
            element_.numbers[static_cast<std::size_t>(field_)] = Real48(v);
        } catch (const EMathError&) {
            return numberRefused(outOfRange(text));
        }
        return true;
    }

    // A key of the supports' stiffness: "A" or "B", each once.
    bool stiffnessKey(const std::string& name) {
        SupportStiffness& k = shaft.supportStiffness;
        std::uint8_t* given = name == "A" ? &k.elasticA : name == "B" ? &k.elasticB : nullptr;
        if (given == nullptr) {
            return fail(
                text(Msg::JsonUnknownKey, {std::string(kStiffnessKey) + "." + shown(name)}));
        }
        stiffnessB_ = name == "B";
        if (*given) return fail(text(Msg::JsonRepeatedKey, {stiffnessPath()}));
        *given = 1;
        return true;
    }
    std::string stiffnessPath() const {
        return std::string(kStiffnessKey) + (stiffnessB_ ? ".B" : ".A");
    }

    bool numberRefused(const std::string& why) {
        if (depth_ == 2 && setting_ == Setting::Stiffness)
            return fail(stiffnessPath() + ": " + why);
        if (depth_ == 3 && names_.empty()) return fail(valuePath() + ": " + why);
        return wrong(expectation());
    }

    // What the value at the current place must be, as the message for anything else.
    std::string expectation() const {
        switch (depth_) {
            case 0:
                return text(Msg::JsonShaftExpected);
            case 1:
                if (key_ == "format") return text(Msg::JsonFormatExpected);
                if (key_ == "version") return text(Msg::JsonVersionExpected);
                if (setting_ == Setting::Stiffness) {
                    return text(Msg::JsonObjectExpected, {kStiffnessKey});
                }
                if (setting_ == Setting::SelfWeight) {
                    return text(Msg::JsonBoolExpected, {kSelfWeightKey});
                }
                if (setting_ == Setting::AxialSupport) {
                    return text(Msg::JsonAxialSupportExpected, {kAxialSupportKey});
                }
                return text(Msg::JsonArrayExpected, {kindInfos()[*kind_].list});
            case 2:
                if (setting_ == Setting::Stiffness) {
                    return text(Msg::JsonNumberExpected, {stiffnessPath()});
                }
                return text(Msg::JsonObjectExpected, {elementPath()});
            default:
                if (!names_.empty())
                    return text(Msg::JsonOneOfExpected, {valuePath(), oneOf(names_)});
                return text(Msg::JsonNumberExpected, {valuePath()});
        }
    }
    bool wrong(const std::string& message) { return fail(message); }

    std::string elementPath() const {
        return std::string(kindInfos()[*kind_].list) + "[" + std::to_string(index_) + "]";
    }
    std::string valuePath() const { return elementPath() + "." + key_; }

    std::string_view text_;
    int depth_ = 0;
    std::optional<std::size_t> kind_;          // the list being read, or the list key just read
    std::size_t index_ = 0;                    // the element's position in its list
    std::string key_;                          // the last key read
    int field_ = 0;                            // the field the key names
    std::span<const std::string_view> names_;  // ... and its names when it is a named byte
    Element element_;
    enum class Setting { None, Stiffness, SelfWeight, AxialSupport };
    Setting setting_ = Setting::None;  // the shaft's setting being read at the document's level
    bool stiffnessB_ = false;          // in the supports' stiffness: the key just read was "B"
    std::uint32_t rootSeen_ = 0;
    bool format_ = false;
    bool version_ = false;
};

}  // namespace

std::string shaftJsonText(const Shaft& shaft) {
    std::string out = "{\n  \"format\": \"kordeld-shaft\",\n  \"version\": 1";
    // The written five lists always, the further ones and the settings only where they hold
    // something, so a shaft of the written kinds is described as it always was.
    std::size_t index = 0;
    forEachKind([&](const auto& kind) {
        if (index++ >= kWrittenKinds && kind.of(shaft).empty()) return;
        out += ",\n";
        appendList(out, kind, shaft);
    });
    const SupportStiffness& k = shaft.supportStiffness;
    if (k.any()) {
        out += ",\n  \"support_stiffness\": {";
        if (k.elasticA) {
            out += "\"A\": ";
            appendNumber(out, k.a);
        }
        if (k.elasticB) {
            out += k.elasticA ? ", \"B\": " : "\"B\": ";
            appendNumber(out, k.b);
        }
        out += '}';
    }
    if (shaft.selfWeight) out += ",\n  \"self_weight\": true";
    if (shaft.axialSupport == AxialSupport::B) out += ",\n  \"axial_support\": \"B\"";
    out += "\n}\n";
    return out;
}

void writeShaftJson(const std::string& path, const Shaft& shaft) {
    saveShaftBytes(path, shaftJsonText(shaft));
}

Shaft loadShaftJson(std::string_view text) {
    // JSON has no place for a raw NUL byte, and the parser would take one for the end of the text
    // and ignore the rest.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        throw EShaftJsonError(placeText(text, nul + 1) + kordel::text(Msg::JsonNulByte));
    }
    ShaftReader reader(text);
    const bool ok = nlohmann::json::sax_parse(text, &reader, nlohmann::json::input_format_t::json,
                                              /*strict=*/true, /*ignore_comments=*/false);
    if (!ok || !reader.error.empty()) {
        throw EShaftJsonError(reader.error.empty() ? kordel::text(Msg::JsonSyntax) : reader.error);
    }
    if (!reader.complete()) throw EShaftJsonError(kordel::text(Msg::JsonShaftExpected));

    return std::move(reader.shaft);
}

Shaft readShaftJson(const std::string& path) {
    const std::string text = readShaftSource(path, shaftJsonBound());
    try {
        return loadShaftJson(text);
    } catch (const std::bad_alloc&) {
        throw EFileError(fileErrorText(path, systemErrorText(ENOMEM)));
    }
}

bool isJsonShaftName(std::string_view path) {
    constexpr std::string_view ext = ".json";
    if (path.size() < ext.size()) return false;
    const std::string_view tail = path.substr(path.size() - ext.size());
    for (std::size_t i = 0; i < ext.size(); ++i) {
        const char c = tail[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != ext[i]) return false;
    }
    return true;
}

bool looksLikeJson(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && bytes[first] == '{';
}

Shaft loadShaftData(std::string_view bytes) {
    if (looksLikeJson(bytes)) return loadShaftJson(bytes);
    return loadShaftBytes(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace kordel
