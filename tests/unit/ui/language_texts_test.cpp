// The texts of the language module, character for character in both languages.
#include <string>

#include <gtest/gtest.h>

#include "ui/language.h"
#include "ui/texts.h"

namespace voran::ui {
namespace {

using generator::SecretKind;

// Sets ui_language for a scope and puts the previous value back on destruction, so a test may
// change it mid-scope without leaking into later tests.
class LanguageScope {
 public:
  explicit LanguageScope(UiLanguage language) : saved_(ui_language) { ui_language = language; }
  ~LanguageScope() { ui_language = saved_; }

 private:
  UiLanguage saved_;
};

// localized reads ui_language on every call, not when the Text is made: the same Text gives
// English, then Russian once the global changes.
TEST(ChooseText, FollowsUiLanguageAtTheMomentOfUse) {
  const Text text{"english", "русский"};
  LanguageScope scope(UiLanguage::English);
  EXPECT_EQ(localized(text), "english");
  ui_language = UiLanguage::Russian;
  EXPECT_EQ(localized(text), "русский");
}

// Russian takes the singular after a final 1, the few-form after a final 2 to 4 and the many-form
// otherwise, with endings 11 to 14 always many: 21 and 101 give символ, 22 and 104 символа, 11,
// 12, 14, 111 and 112 символов; English is singular only for 1.
TEST(CharsLabel, RussianThreeFormsAndEnglishPlural) {
  struct Case {
    std::uint64_t n;
    const char* english;
    const char* russian;
  };
  for (const Case c :
       {Case{0, "0 chars", "0 символов"}, Case{1, "1 char", "1 символ"},
        Case{2, "2 chars", "2 символа"}, Case{5, "5 chars", "5 символов"},
        Case{11, "11 chars", "11 символов"}, Case{12, "12 chars", "12 символов"},
        Case{14, "14 chars", "14 символов"}, Case{21, "21 chars", "21 символ"},
        Case{22, "22 chars", "22 символа"}, Case{101, "101 chars", "101 символ"},
        Case{104, "104 chars", "104 символа"}, Case{111, "111 chars", "111 символов"},
        Case{112, "112 chars", "112 символов"}, Case{256, "256 chars", "256 символов"},
        Case{1366, "1366 chars", "1366 символов"}}) {
    // A fresh scope each row puts the original language back at the end of the iteration, after
    // the switch to Russian below.
    LanguageScope english(UiLanguage::English);
    EXPECT_EQ(chars_label(c.n), c.english);
    ui_language = UiLanguage::Russian;
    EXPECT_EQ(chars_label(c.n), c.russian);
  }
}

TEST(KindTexts, NamesAndDescriptionsInBothLanguages) {
  struct Case {
    SecretKind kind;
    const char* name_en;
    const char* name_ru;
    const char* description_en;
    const char* description_ru;
  };
  // Each kind is checked in English and then in Russian within one scope; PIN, HEX, URL-safe and
  // Fernet keep the same name in both.
  for (const Case c : {
           Case{SecretKind::Password, "Password", "Пароль",
                "Letters, digits and special characters. Adjustable length and compatibility.",
                "Буквы, цифры, спецсимволы. Настраиваемая длина и совместимость."},
           Case{SecretKind::Pin, "PIN", "PIN", "Numeric PIN. Digits only, no hidden characters.",
                "Числовой PIN. Только цифры, без скрытых символов."},
           // U+2013 in "0–9, a–f".
           Case{SecretKind::Hex, "HEX", "HEX",
                "Equivalent of openssl rand -hex N. Each byte becomes two characters 0\u20139, "
                "a\u2013f.",
                "Аналог openssl rand -hex N. Каждый байт записывается двумя символами 0\u20139, "
                "a\u2013f."},
           // U+201C/U+201D in English, U+00AB/U+00BB and a spaced U+2014 in Russian.
           Case{SecretKind::UrlSafe, "URL-safe", "URL-safe",
                "Equivalent of secrets.token_urlsafe(N). Base64url without \u201C=\u201D for links "
                "and API tokens.",
                "Аналог secrets.token_urlsafe(N). Base64url без \u00AB=\u00BB \u2014 для ссылок и "
                "API-токенов."},
           Case{SecretKind::Fernet, "Fernet", "Fernet",
                "Python cryptography.fernet key: 32 random bytes in base64url with \u201C=\u201D.",
                "Ключ Python cryptography.fernet: 32 случайных байта в base64url с \u00AB=\u00BB."},
       }) {
    LanguageScope english(UiLanguage::English);
    EXPECT_EQ(kind_name(c.kind), c.name_en);
    EXPECT_EQ(kind_description(c.kind), c.description_en);
    ui_language = UiLanguage::Russian;
    EXPECT_EQ(kind_name(c.kind), c.name_ru);
    EXPECT_EQ(kind_description(c.kind), c.description_ru);
  }
}

}  // namespace
}  // namespace voran::ui
