// The embedded fonts: each one parses, Cascadia Mono Light is the font it should be, and every
// character the interface can show has a glyph in Cascadia or in the fallback fonts behind it.
// The interface's texts are read from src/ui/texts.h itself, so a new text with a character no
// font has fails here rather than drawing as a box.
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "assets/cascadia_mono_light.h"
#include "assets/emoji_font.h"
#include "assets/icon_font.h"
#include "assets/monospace_font.h"
#include "assets/proportional_font.h"
#include "text/utf8.h"

// Our own instance of Dear ImGui's copy of stb_truetype, the code that bakes the interface's
// glyphs: ImGui keeps its instance private to imgui_draw.cpp.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include "imstb_truetype.h"

#ifndef VORAN_TEXTS_HEADER
#error "VORAN_TEXTS_HEADER must name src/ui/texts.h"
#endif

namespace voran::assets {
namespace {

// Resolves the escape sequence after a backslash at `at`, moving past it; false when malformed.
bool read_escape(std::string_view source, std::size_t& at, std::string& literal) {
  if (at >= source.size()) {
    return false;
  }
  const char escaped = source[at++];
  std::size_t digits = 0;
  switch (escaped) {
    case 'n':
      literal += '\n';
      return true;
    case 't':
      literal += '\t';
      return true;
    case 'x':
      digits = 2;
      break;
    case 'u':
      digits = 4;
      break;
    case 'U':
      digits = 8;
      break;
    default:
      literal += escaped;
      return true;
  }
  std::uint32_t value = 0;
  const std::string_view hex = source.substr(at, digits);
  const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
  if (hex.size() != digits || error != std::errc{} || end != hex.data() + hex.size()) {
    return false;
  }
  at += digits;
  if (escaped == 'x') {
    literal += static_cast<char>(static_cast<unsigned char>(value));
  } else {
    // A \u escape of no scalar value is ill-formed C++; here it would show as U+FFFD.
    literal += text::encode_utf8(value).view();
  }
  return true;
}

// The string literals of a C++ source, escapes resolved; comments and character literals skipped.
// Raw string literals are not understood: texts.h has none.
std::optional<std::vector<std::string>> string_literals(std::string_view source) {
  std::vector<std::string> literals;
  std::size_t at = 0;
  while (at < source.size()) {
    const std::string_view rest = source.substr(at);
    if (rest.starts_with("//")) {
      const std::size_t end = source.find('\n', at);
      at = end == std::string_view::npos ? source.size() : end;
    } else if (rest.starts_with("/*")) {
      const std::size_t end = source.find("*/", at + 2);
      if (end == std::string_view::npos) {
        return std::nullopt;
      }
      at = end + 2;
    } else if (rest.front() == '"' || rest.front() == '\'') {
      const char quote = rest.front();
      std::string literal;
      ++at;
      while (at < source.size() && source[at] != quote) {
        if (source[at] != '\\') {
          literal += source[at++];
        } else if (!read_escape(source, ++at, literal)) {
          return std::nullopt;
        }
      }
      if (at >= source.size()) {
        return std::nullopt;
      }
      ++at;
      if (quote == '"') {
        literals.push_back(std::move(literal));
      }
    } else {
      ++at;
    }
  }
  return literals;
}

// The code points of a UTF-8 text, or nothing when it is not valid UTF-8.
std::optional<std::vector<char32_t>> decode_utf8(std::string_view utf8) {
  std::vector<char32_t> code_points;
  const bool well_formed = text::for_each_utf8_char(
      utf8, [&code_points](text::Utf8Char c, std::size_t) { code_points.push_back(c.code_point); });
  return well_formed ? std::optional(std::move(code_points)) : std::nullopt;
}

std::string code_point_name(char32_t cp) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(cp));
  return text;
}

std::optional<stbtt_fontinfo> parse_font(std::span<const std::uint8_t> bytes) {
  const int offset = stbtt_GetFontOffsetForIndex(bytes.data(), 0);
  stbtt_fontinfo font{};
  if (offset < 0 || stbtt_InitFont(&font, bytes.data(), offset) == 0) {
    return std::nullopt;
  }
  return font;
}

bool has_glyph(const stbtt_fontinfo& font, char32_t cp) {
  return stbtt_FindGlyphIndex(&font, static_cast<int>(cp)) != 0;
}

struct EmbeddedFont {
  const char* role;
  std::span<const std::uint8_t> bytes;
  char32_t sample;  // a character the role is there for
};

constexpr std::array<EmbeddedFont, 5> EMBEDDED_FONTS{{
    {"Cascadia Mono Light", CASCADIA_MONO_LIGHT, U'Ж'},
    {"proportional", PROPORTIONAL_FONT, U'→'},
    {"monospace", MONOSPACE_FONT, U'→'},
    {"emoji", EMOJI_FONT, U'☺'},
    {"icon", ICON_FONT, U'↻'},
}};

TEST(EmbeddedFonts, EachParsesAndHasTheCharactersOfItsRole) {
  for (const EmbeddedFont& embedded : EMBEDDED_FONTS) {
    SCOPED_TRACE(embedded.role);
    const std::optional<stbtt_fontinfo> font = parse_font(embedded.bytes);
    ASSERT_TRUE(font.has_value());
    EXPECT_TRUE(has_glyph(*font, embedded.sample));
  }
}

TEST(EmbeddedFonts, CascadiaIsTheLightMonospaceCut) {
  // The file as the font's makers ship it, not a subset or another cut.
  EXPECT_EQ(CASCADIA_MONO_LIGHT.size(), 112'724u);
  const std::optional<stbtt_fontinfo> font = parse_font(CASCADIA_MONO_LIGHT);
  ASSERT_TRUE(font.has_value());
  int length = 0;
  // The full name (id 4), Windows platform, Unicode BMP, US English: big-endian UTF-16.
  const char* name = stbtt_GetFontNameString(&*font, &length, STBTT_PLATFORM_ID_MICROSOFT,
                                             STBTT_MS_EID_UNICODE_BMP, STBTT_MS_LANG_ENGLISH, 4);
  ASSERT_NE(name, nullptr);
  std::u16string full_name;
  for (int i = 0; i + 1 < length; i += 2) {
    full_name += static_cast<char16_t>(static_cast<unsigned char>(name[i]) << 8 |
                                       static_cast<unsigned char>(name[i + 1]));
  }
  EXPECT_TRUE(full_name == u"Cascadia Mono Light");
}

TEST(EmbeddedFonts, MonospaceRoleHasOneAdvanceAndProportionalRoleDoesNot) {
  const auto advance = [](const stbtt_fontinfo& font, char32_t cp) {
    int width = 0;
    int bearing = 0;
    stbtt_GetCodepointHMetrics(&font, static_cast<int>(cp), &width, &bearing);
    return width;
  };
  const std::optional<stbtt_fontinfo> monospace = parse_font(MONOSPACE_FONT);
  const std::optional<stbtt_fontinfo> proportional = parse_font(PROPORTIONAL_FONT);
  ASSERT_TRUE(monospace && proportional);
  EXPECT_EQ(advance(*monospace, U'i'), advance(*monospace, U'W'));
  EXPECT_EQ(advance(*monospace, U'→'), advance(*monospace, U'W'));
  EXPECT_LT(advance(*proportional, U'i'), advance(*proportional, U'W'));
}

TEST(StringLiterals, ResolveEscapesAndSkipCommentsAndCharacters) {
  struct Case {
    std::string_view source;
    std::vector<std::string> literals;
  };
  const std::vector<Case> cases{
      {R"(x = "a"; // "not this")", {"a"}},
      {R"(/* "not this" */ y = "b" "c";)", {"b", "c"}},
      {R"(char q = '"'; z = "d\"e\\";)", {"d\"e\\"}},
      {R"(w = "\xE2\x80\x94 \u2014";)", {"\u2014 \u2014"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(string_literals(c.source), c.literals);
  }
  EXPECT_EQ(string_literals(R"(v = "unterminated)"), std::nullopt);
}

// The fonts in the order the interface asks them for a character: Cascadia first; the monospace
// family puts the monospace font before the others.
class FontCoverage : public ::testing::Test {
 protected:
  struct Family {
    const char* name;
    std::vector<const stbtt_fontinfo*> fonts;
  };

  void SetUp() override {
    for (std::size_t i = 0; i < EMBEDDED_FONTS.size(); ++i) {
      std::optional<stbtt_fontinfo> font = parse_font(EMBEDDED_FONTS[i].bytes);
      ASSERT_TRUE(font.has_value()) << EMBEDDED_FONTS[i].role;
      fonts_[i] = *font;
    }
    const stbtt_fontinfo* cascadia = &fonts_[0];
    const stbtt_fontinfo* proportional = &fonts_[1];
    const stbtt_fontinfo* monospace = &fonts_[2];
    const stbtt_fontinfo* emoji = &fonts_[3];
    const stbtt_fontinfo* icon = &fonts_[4];
    families_ = {
        {"every family but monospace", {cascadia, proportional, emoji, icon}},
        {"monospace family", {cascadia, monospace, proportional, emoji, icon}},
    };
  }

  // What no font of a family draws, each character with the text it came from.
  std::vector<std::string> undrawable(std::string_view text) const {
    std::vector<std::string> missing;
    const std::optional<std::vector<char32_t>> code_points = decode_utf8(text);
    if (!code_points) {
      missing.push_back("invalid UTF-8 in \"" + std::string(text) + "\"");
      return missing;
    }
    for (const Family& family : families_) {
      for (const char32_t cp : *code_points) {
        bool drawn = false;
        for (const stbtt_fontinfo* font : family.fonts) {
          drawn = drawn || has_glyph(*font, cp);
        }
        if (!drawn) {
          missing.push_back(code_point_name(cp) + " in \"" + std::string(text) + "\" (" +
                            family.name + ")");
        }
      }
    }
    return missing;
  }

  static std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
      out += line + "\n";
    }
    return out;
  }

 private:
  std::array<stbtt_fontinfo, EMBEDDED_FONTS.size()> fonts_{};
  std::vector<Family> families_;
};

TEST_F(FontCoverage, EveryCharacterOfEveryInterfaceTextDraws) {
  std::ifstream file(VORAN_TEXTS_HEADER, std::ios::binary);
  ASSERT_TRUE(file.is_open()) << "cannot read " << VORAN_TEXTS_HEADER;
  // Read in blocks: GCC 12 at -O2 sees a null dereference in istreambuf_iterator that is not there.
  std::string source;
  char block[4096];
  while (file.read(block, sizeof block) || file.gcount() > 0) {
    source.append(block, static_cast<std::size_t>(file.gcount()));
  }
  const std::optional<std::vector<std::string>> literals = string_literals(source);
  ASSERT_TRUE(literals.has_value()) << "cannot read the string literals of " << VORAN_TEXTS_HEADER;
  ASSERT_FALSE(literals->empty()) << VORAN_TEXTS_HEADER << " has no texts";

  std::vector<std::string> missing;
  for (const std::string& literal : *literals) {
    const std::vector<std::string> found = undrawable(literal);
    missing.insert(missing.end(), found.begin(), found.end());
  }
  EXPECT_TRUE(missing.empty()) << joined(missing);
}

TEST_F(FontCoverage, SymbolsOfTheWindowAndItsWidgetsDraw) {
  // What the window draws beyond texts.h: title-bar buttons, rules, marks, quotes and shades.
  constexpr std::array<std::string_view, 19> symbols{
      "↻", "□", "─", "×", "≥", "→", "›", "·", "—", "–", "“", "”", "«", "»", "…", "░", "▒", "▓", "█",
  };
  std::vector<std::string> missing;
  for (const std::string_view symbol : symbols) {
    const std::vector<std::string> found = undrawable(symbol);
    missing.insert(missing.end(), found.begin(), found.end());
  }
  EXPECT_TRUE(missing.empty()) << joined(missing);
}

}  // namespace
}  // namespace voran::assets
