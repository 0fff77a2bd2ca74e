// The banner: seven rows drawn from its few characters, centred over the page and within the
// narrowest page the window allows.
#include "ui/page/banner.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/app_frame_test.h"
#include "ui/style/palette.h"

namespace voran::ui {
namespace {

constexpr std::string_view BANNER_CHARACTERS = " _/\\`',L";
// The window's minimum width less the central panel's margins and the page's bar margin.
constexpr float NARROWEST_PAGE = 420.0f - 22.0f - 22.0f - 8.0f;

std::vector<std::string_view> rows_of(std::string_view text) {
  std::vector<std::string_view> rows;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    rows.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) {
      return rows;
    }
    start = end + 1;
  }
}

TEST(Banner, IsSevenRowsOfItsCharactersWithoutTrailingBlanks) {
  const std::vector<std::string_view> rows = rows_of(BANNER);
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_FALSE(BANNER.ends_with('\n'));
  for (const std::string_view row : rows) {
    EXPECT_FALSE(row.empty());
    EXPECT_FALSE(row.ends_with(' ')) << row;
    EXPECT_EQ(row.find_first_not_of(BANNER_CHARACTERS), std::string_view::npos) << row;
  }
}

class BannerFrameTest : public AppFrameTest {
 public:
  // The banner's painted rows in the last frame.
  std::vector<toolkit::ShapeRecord> rows() const {
    std::vector<toolkit::ShapeRecord> found;
    const std::vector<std::string_view> banner_rows = rows_of(BANNER);
    for (const toolkit::ShapeRecord& shape : runner.record().shapes) {
      if (shape.type == toolkit::ShapeType::Text &&
          std::find(banner_rows.begin(), banner_rows.end(), shape.text) != banner_rows.end()) {
        found.push_back(shape);
      }
    }
    return found;
  }
};

TEST_F(BannerFrameTest, FitsTheNarrowestPageCentredInTheFadedTextColour) {
  runner.set_screen_size({420.0f, 700.0f});
  settle();
  const std::vector<toolkit::ShapeRecord> painted = rows();
  ASSERT_EQ(painted.size(), 7u);
  float left = 1e9f;
  float right = -1e9f;
  for (const toolkit::ShapeRecord& row : painted) {
    left = std::min(left, row.rect.min.x);
    right = std::max(right, row.rect.max.x);
    EXPECT_EQ(row.color, palette(true).muted_text.gamma_multiply(BANNER_FADE));
  }
  const float page_left = 22.0f;
  EXPECT_GE(left, page_left) << "the banner is " << right - left << " wide";
  EXPECT_LE(right, page_left + NARROWEST_PAGE);
  EXPECT_NEAR((left + right) / 2.0f, page_left + NARROWEST_PAGE / 2.0f, 0.01f);
  // Rows follow each other, 9.5 points apart, the first at the page's top.
  for (std::size_t index = 1; index < painted.size(); ++index) {
    EXPECT_NEAR(painted[index].rect.min.y - painted[index - 1].rect.min.y, 9.5f, 1e-4f);
  }
  // The tagline comes after the banner's 2 extra points and one item spacing.
  const toolkit::WidgetRecord& tagline = widget("passwords / tokens / keys");
  EXPECT_NEAR(tagline.rect.min.y, painted.back().rect.max.y + 2.0f + 4.0f, 1e-3f);
}

TEST_F(BannerFrameTest, FadesEveryChannelOfTheLightThemeToo) {
  click_id("title/theme");
  settle();
  ASSERT_FALSE(rows().empty());
  // 0x5C5C62 at 0.65: 59.8, 59.8, 63.7 and 165.75, each rounded.
  EXPECT_EQ(rows().front().color, (toolkit::Color32{60, 60, 64, 166}));
}

}  // namespace
}  // namespace voran::ui
