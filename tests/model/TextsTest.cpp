// The core's texts in both languages: every id has an English text without a Russian letter that
// takes the same arguments as its Russian one, and the language is chosen by name.
#include "model/Texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace kordel;

namespace {

// Whether `text` (UTF-8) holds a letter of the Cyrillic block, U+0400 to U+04FF: lead bytes
// 0xD0 to 0xD3.
bool hasCyrillic(const std::string& text) {
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0xD0 && b <= 0xD3) return true;
    }
    return false;
}

// The arguments a text of `id` shows: each argument k is given as the mark "<k>".
std::set<int> argumentsShown(Msg id, Language language) {
    Message m(id);
    for (int k = 0; k < 10; ++k) m.args.push_back("<" + std::to_string(k) + ">");
    const std::string text = m.text(language);
    std::set<int> shown;
    for (int k = 0; k < 10; ++k) {
        if (text.find("<" + std::to_string(k) + ">") != std::string::npos) shown.insert(k);
    }
    return shown;
}

}  // namespace

TEST(Texts, EveryIdHasAnEnglishTextWithTheRussianArguments) {
    for (int i = 0; i < static_cast<int>(Msg::kCount); ++i) {
        const auto id = static_cast<Msg>(i);
        SCOPED_TRACE("id " + std::to_string(i) + ": " +
                     Message(id, {"{0}"}).text(Language::Russian));
        const std::string english =
            Message(id, {"a", "b", "c", "d", "e", "f", "g"}).text(Language::English);
        EXPECT_FALSE(english.empty());
        EXPECT_FALSE(hasCyrillic(english)) << english;
        EXPECT_EQ(argumentsShown(id, Language::English), argumentsShown(id, Language::Russian));
    }
}

TEST(Texts, TheChosenLanguageMakesTheTextsUntilAnotherIsChosen) {
    ASSERT_EQ(textLanguage(), Language::Russian);  // the default, whatever the locale
    const Message refused(Msg::OutsideScheme, {text(Msg::KindForce), "2"});
    EXPECT_EQ(refused.text(), "Сила 2 вне расчетной схемы вала");
    setTextLanguage(Language::English);
    EXPECT_EQ(text(Msg::Reaction, {"Rax", "663"}), "Rax= 663 N");
    // The arguments were made in Russian: a message keeps them as they were given.
    EXPECT_EQ(refused.text(), "Сила 2 lies outside the calculation scheme of the shaft");
    setTextLanguage(Language::Russian);
    EXPECT_EQ(text(Msg::Reaction, {"Rax", "663"}), "Rax= 663 H");
}

TEST(Texts, ACommandLineNamesTheLanguageByItsCode) {
    EXPECT_EQ(languageNamed("ru"), Language::Russian);
    EXPECT_EQ(languageNamed("en"), Language::English);
    for (const char* other : {"", "EN", "english", "de", "en_US", "ru "}) {
        EXPECT_EQ(languageNamed(other), std::nullopt) << other;
    }
}
