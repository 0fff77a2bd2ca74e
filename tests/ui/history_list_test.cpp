// The session history section in whole frames: the rows and their masks, the summaries, the
// list's height, the one action of a frame and who holds a result while it is copied, the
// clear, and ids that follow the entry rather than its place.
#include "ui/page/history_list.h"

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "support/memory_recorder.h"
#include "ui/actions.h"
#include "ui/app_frame_test.h"
#include "ui/language.h"
#include "ui/texts.h"

namespace voran::ui {
namespace {

using generator::SecretKind;
using toolkit::WidgetRecord;
using toolkit::WidgetType;

// Id paths of the section's widgets. named() and area() compare them exactly with each record's
// id_path.
constexpr std::string_view SECTION = "section/activity";
constexpr std::string_view CLEAR = "history/clear";
constexpr std::string_view COPY = "history/copy";
constexpr std::string_view VALUE = "history/value";
constexpr std::string_view NOTE = "history/note";
constexpr std::string_view LIST_AREA = "history/history";
constexpr toolkit::Modifiers CTRL{.ctrl = true};

// UTF-8 of the clipboard's text (the secrets hold only characters of the first plane).
std::string utf8_of(std::u16string text) {
  // Drops one trailing NUL unit if the clipboard text ends with one.
  if (!text.empty() && text.back() == u'\0') {
    text.pop_back();
  }
  std::string utf8;
  // Each UTF-16 unit is encoded on its own as one to three bytes. A surrogate pair would come out
  // as two invalid three-byte runs, which is why only first-plane text is allowed. Example: 0x2593
  // gives E2 96 93.
  for (const char16_t unit : text) {
    const auto c = static_cast<unsigned>(unit);
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      utf8 += static_cast<char>(0xE0 | (c >> 12));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

// Counts the bytes that are not continuation bytes (10xxxxxx). For valid UTF-8 this is the number
// of code points.
std::size_t code_points(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(
      text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Walks HISTORY_MASK_SHADES in a cycle of three: n = 4 takes indexes 0, 1, 2, 0.
std::string repeated_cycle(std::size_t n) {
  std::string text;
  for (std::size_t k = 0; k < n; ++k) {
    text += texts::HISTORY_MASK_SHADES[k % 3];
  }
  return text;
}

class HistoryListTest : public AppFrameTest {
 public:
  // Tall enough for the list to lie on the first screenful under the settings.
  HistoryListTest() {
    // A 1000 point tall screen keeps the whole list on the first screenful, as the comment above
    // says.
    runner.set_screen_size({480.0f, 1000.0f});
    settle();
  }

  void open_history() {
    // The section header shows "open" or "closed". The header is clicked only when it is not open,
    // so a second call does nothing.
    if (by_id(SECTION).shown_text != "open") {
      click_id(SECTION);
      settle();
    }
  }

  // A result of `kind` made as a Create makes it.
  void make(SecretKind kind, std::uint64_t size = 0, std::uint64_t hidden = 0) {
    app().selected_kind = kind;
    // size goes to pin_length for a PIN and to the password length otherwise. min_digits is capped
    // at 5 so it never exceeds a short length: size 4 gives 4.
    if (kind == SecretKind::Password || kind == SecretKind::Pin) {
      (kind == SecretKind::Pin ? app().pin_length : app().password_options.length) = size;
      app().password_options.min_digits = std::min<std::uint64_t>(size, 5);
    } else if (kind == SecretKind::Hex) {
      app().hex_bytes = size;
    }
    // hidden = 0 turns hidden characters off; any other value turns them on with that count.
    app().hidden_enabled = hidden > 0;
    app().hidden_count_setting = hidden;
    create_secret(app());
    // An ASSERT here returns only from make, not from the test that called it.
    ASSERT_TRUE(app().current_result);
    ASSERT_EQ(app().current_result->hidden_inserted, hidden);
    settle();
  }

  // Every record named `id`, in drawing order (the newest row first).
  std::vector<WidgetRecord> named(std::string_view id) const {
    std::vector<WidgetRecord> found;
    for (const WidgetRecord& widget : runner.record().widgets) {
      // Scroll areas are left out so that a list area with the same id does not count as a row;
      // area() finds those instead.
      if (widget.id_path == id && widget.type != WidgetType::ScrollArea) {
        found.push_back(widget);
      }
    }
    return found;
  }

  // The pointer points into the current record and must not be used after the next frame.
  const WidgetRecord* area(std::string_view id) const {
    for (const WidgetRecord& widget : runner.record().widgets) {
      if (widget.type == WidgetType::ScrollArea && widget.id_path == id) {
        return &widget;
      }
    }
    return nullptr;
  }

  std::vector<WidgetRecord> tooltips() const {
    std::vector<WidgetRecord> found;
    for (const WidgetRecord& widget : runner.record().widgets) {
      if (widget.type == WidgetType::Tooltip) {
        found.push_back(widget);
      }
    }
    return found;
  }

  void click_row_copy(std::size_t row) {
    const std::vector<WidgetRecord> copies = named(COPY);
    ASSERT_LT(row, copies.size());
    // Row 0 is the newest entry. click_at clicks the centre of that row's copy button.
    program.click_at(copies[row].rect.center());
  }

  // The summary shown when the pointer rests on the row's label.
  std::string summary_of_row(std::size_t row) {
    // A missing row is reported as a failure and gives an empty summary, so the caller's checks
    // fail without reading out of range.
    const std::vector<WidgetRecord> values = named(VALUE);
    EXPECT_LT(row, values.size());
    if (row >= values.size()) {
      return {};
    }
    runner.move_pointer(values[row].rect.center());
    frame();
    const std::vector<WidgetRecord> shown = tooltips();
    return shown.empty() ? std::string{} : shown.back().text;
  }

  std::string clipboard_utf8() const { return utf8_of(clipboard.unicode_text()); }
};

TEST_F(HistoryListTest, ClearEmptiesTheListKeepsTheCurrentResultAndTitlesZero) {
  open_history();
  // The fixture starts with one result, so the header counts 1.
  EXPECT_EQ(by_id(SECTION).text, "Session / 1");
  ASSERT_TRUE(by_id(CLEAR).enabled);
  // The current result's identity is kept to check that Clear leaves the same object in place.
  const generator::SharedGeneratedSecret* current = app().current_result.identity();

  click_id(CLEAR);
  EXPECT_TRUE(app().session_history.empty());
  EXPECT_EQ(app().status, localized(texts::HISTORY_CLEARED));
  EXPECT_FALSE(app().status_is_error);
  ASSERT_EQ(app().current_result.identity(), current);
  // One holder left means the history gave up its share and only current_result still holds the
  // result.
  EXPECT_EQ(app().current_result.holder_count(), 1u);
  // Clear changes the state at once; the header and the list show it only from the next frame.
  frame();

  EXPECT_EQ(by_id(SECTION).text, "Session / 0");
  EXPECT_FALSE(by_id(CLEAR).enabled);
  EXPECT_NE(find(localized(texts::HISTORY_EMPTY)), nullptr);
  EXPECT_TRUE(named(COPY).empty());
  const WidgetRecord* list = area(LIST_AREA);
  ASSERT_NE(list, nullptr) << "the area is there also when the history is empty";
  // The list area is still drawn when the history is empty, but with no height.
  EXPECT_FLOAT_EQ(list->rect.height(), 0.0f);

  // The current result still copies.
  click_id("copy");
  EXPECT_EQ(clipboard_utf8(), std::string{app().current_result->text.view()});
}

struct MaskCase {
  std::string_view name;
  SecretKind kind;
  std::uint64_t size;
  std::uint64_t hidden;
  bool masked;
  // The label's whole text: the kind, two spaces, then the value run.
  std::string expected_label;
};

TEST_F(HistoryListTest, RowsShowTheKindAndTheValueOrItsMask) {
  // In these cases, 100 characters give 48 shades and a 4-digit PIN gives 4. 32 characters with 6
  // hidden give 32 shades, so the hidden ones add none here.
  const MaskCase cases[] = {
      {.name = "100 characters masked",
       .kind = SecretKind::Password,
       .size = 100,
       .hidden = 0,
       .masked = true,
       .expected_label = "Password  " + repeated_cycle(48)},
      {.name = "PIN masked",
       .kind = SecretKind::Pin,
       .size = 4,
       .hidden = 0,
       .masked = true,
       .expected_label = "PIN  ▓▒░▓"},
      {.name = "32 with 6 hidden masked",
       .kind = SecretKind::Password,
       .size = 32,
       .hidden = 6,
       .masked = true,
       .expected_label = "Password  " + repeated_cycle(30) + "▓▒"},
  };
  open_history();
  for (const MaskCase& c : cases) {
    make(c.kind, c.size, c.hidden);
    app().value_hidden = c.masked;
    frame();
    EXPECT_EQ(by_id(VALUE).text, c.expected_label) << c.name;
    // On a mismatch, the counts show how far the lengths differ in characters.
    EXPECT_EQ(code_points(by_id(VALUE).text), code_points(c.expected_label)) << c.name;
  }
}

TEST_F(HistoryListTest, AShownRowHoldsTheWholeStoredTextHiddenCharactersIncluded) {
  open_history();
  make(SecretKind::Password, 32, 6);
  app().value_hidden = false;
  frame();
  const std::string text{app().current_result->text.view()};
  EXPECT_EQ(by_id(VALUE).text, "Password  " + text);
  // 38 code points: the 32 characters of the length plus the 6 hidden ones, which the shown row
  // keeps.
  EXPECT_EQ(code_points(text), 38u);
  // The record's font is that of the first run, the kind.
  EXPECT_EQ(by_id(VALUE).font, (toolkit::FontId{10.0f, toolkit::FontFamily::named("field")}))
      << "the kind run leads";
}

struct SummaryCase {
  std::string_view name;
  SecretKind kind;
  std::uint64_t size = 0;
  std::uint64_t hidden = 0;
  // Passwords give only a prefix and a suffix, so the bit count between them goes unchecked.
  std::string_view english_prefix;
  std::string_view english_suffix;
  std::string_view russian_prefix;
  std::string_view russian_suffix;
};

TEST_F(HistoryListTest, TheSummaryTooltipInBothLanguages) {
  const SummaryCase cases[] = {
      {.name = "HEX of 32 bytes",
       .kind = SecretKind::Hex,
       .size = 32,
       .english_prefix = "HEX · 64 chars · 256 bits",
       .english_suffix = "256 bits",
       .russian_prefix = "HEX · 64 символа · 256 бит",
       .russian_suffix = "256 бит"},
      {.name = "Fernet",
       .kind = SecretKind::Fernet,
       .english_prefix = "Fernet · 44 chars · 256 bits",
       .english_suffix = "256 bits",
       .russian_prefix = "Fernet · 44 символа · 256 бит",
       .russian_suffix = "256 бит"},
      {.name = "password with 6 hidden",
       .kind = SecretKind::Password,
       .size = 32,
       .hidden = 6,
       .english_prefix = "Password · 32 chars · ",
       .english_suffix = " bits · +6 hidden",
       .russian_prefix = "Пароль · 32 символа · ",
       .russian_suffix = " бит · +6 скрытых"},
      {.name = "password with 1 hidden",
       .kind = SecretKind::Password,
       .size = 32,
       .hidden = 1,
       .english_prefix = "Password · 32 chars · ",
       .english_suffix = " bits · +1 hidden",
       .russian_prefix = "Пароль · 32 символа · ",
       .russian_suffix = " бит · +1 скрытых"},
  };
  open_history();
  for (const SummaryCase& c : cases) {
    make(c.kind, c.size, c.hidden);
    for (const UiLanguage language : {UiLanguage::English, UiLanguage::Russian}) {
      ui_language = language;
      // Removing the pointer and drawing a frame closes the tooltip of the previous case before
      // summary_of_row moves the pointer back.
      runner.remove_pointer();
      frame();
      const std::string summary = summary_of_row(0);
      const bool english = language == UiLanguage::English;
      const std::string_view prefix = english ? c.english_prefix : c.russian_prefix;
      const std::string_view suffix = english ? c.english_suffix : c.russian_suffix;
      EXPECT_TRUE(summary.starts_with(prefix)) << c.name << ": " << summary;
      EXPECT_TRUE(summary.ends_with(suffix)) << c.name << ": " << summary;
      // A '+' appears exactly when the result has hidden characters.
      EXPECT_EQ(summary.find('+') != std::string::npos, c.hidden > 0) << c.name << ": " << summary;
    }
    ui_language = UiLanguage::English;
  }
}

TEST_F(HistoryListTest, ACutRowShowsItsWholeTextThenTheSummaryUnderIt) {
  open_history();
  // 1024 bytes give 2048 hex digits and 8192 bits, far wider than the row.
  make(SecretKind::Hex, 1024);
  app().value_hidden = false;
  runner.remove_pointer();
  frame();
  const WidgetRecord& value = by_id(VALUE);
  ASSERT_NE(value.shown_text, value.text) << "a 2048-character token is cut";
  runner.move_pointer(value.rect.center());
  frame();
  const std::vector<WidgetRecord> shown = tooltips();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, "HEX  " + std::string{app().current_result->text.view()});
  EXPECT_TRUE(shown[1].text.starts_with("HEX · 2048 chars · 8192 bits")) << shown[1].text;
  EXPECT_GE(shown[1].rect.min.y, shown[0].rect.max.y) << "stacked, not drawn over each other";
}

// history_max_height subtracts the cursor, the spacing and 2 more points from the view's bottom,
// then clamps the result to 24 to 160. Examples: 10 gives 4, raised to 24; 500 gives 494, lowered
// to 160; -30 gives 24.
TEST_F(HistoryListTest, TheListIsTheRestOfTheFirstScreenfulWithin24To160Points) {
  struct HeightCase {
    float view_bottom;
    float expected;
  };
  // With an item spacing of 4, 100 points below the cursor leave 94.
  for (const HeightCase c : {HeightCase{.view_bottom = 100.0f, .expected = 94.0f},
                             HeightCase{.view_bottom = 10.0f, .expected = 24.0f},
                             HeightCase{.view_bottom = 500.0f, .expected = 160.0f},
                             HeightCase{.view_bottom = -30.0f, .expected = 24.0f}}) {
    EXPECT_FLOAT_EQ(history_max_height(c.view_bottom, 0.0f, 4.0f), c.expected) << c.view_bottom;
  }

  // Fernet has the fewest settings, so the list starts high on the page.
  click_id("kind/fernet");
  open_history();
  for (int i = 0; i < 30; ++i) {
    create_secret(app());
  }
  // In a window this low the list, at its least height, overflows the page: the bottom of "main"
  // is that of the first screenful, which lies as far above the window's bottom edge at every
  // height.
  runner.set_screen_size({480.0f, 570.0f});
  settle();
  const WidgetRecord* page = area("main");
  ASSERT_NE(page, nullptr);
  // The page's content is taller than its view, so "main" scrolls.
  ASSERT_GT(page->content_size.y, page->rect.height());
  // The gap from the page's bottom to the window's bottom. The test takes it to be the same at
  // every height it checks.
  const float below_view = 570.0f - page->rect.max.y;
  for (const float window_height : {570.0f, 620.0f, 680.0f}) {
    runner.set_screen_size({480.0f, window_height});
    settle();
    const WidgetRecord* list = area(LIST_AREA);
    ASSERT_NE(list, nullptr);
    const float view_bottom = window_height - below_view;
    // The same formula as history_max_height, with the cursor at the list's top.
    const float expected = std::clamp(view_bottom - list->rect.min.y - 4.0f - 2.0f, 24.0f, 160.0f);
    EXPECT_NEAR(list->rect.height(), expected, 0.01f) << window_height;
  }
  runner.set_screen_size({480.0f, 1000.0f});
  settle();
  ASSERT_NE(area(LIST_AREA), nullptr);
  // In the 1000 point window the list reaches its greatest height, 160.
  EXPECT_FLOAT_EQ(area(LIST_AREA)->rect.height(), 160.0f);
}

TEST_F(HistoryListTest, BoxesHaveTheirSizesAndAVeryNarrowSectionKeepsTheMinimum) {
  open_history();
  create_secret(app());
  frame();
  {
    const WidgetRecord* list = area(LIST_AREA);
    ASSERT_NE(list, nullptr);
    const float w = list->rect.width();
    // The note box has its width less 76 and a gap of 6.
    EXPECT_FLOAT_EQ(by_id(NOTE).rect.width(), w - 76.0f - 6.0f);
    EXPECT_FLOAT_EQ(by_id(NOTE).rect.height(), 20.0f);
    // The row: the area's width less its right margin of 8 and the frame's margins of 6.
    EXPECT_FLOAT_EQ(by_id(VALUE).rect.width(), w - 8.0f - 12.0f - 84.0f - 6.0f);
    EXPECT_FLOAT_EQ(by_id(VALUE).rect.height(), 20.0f);
    EXPECT_FLOAT_EQ(by_id(COPY).rect.min.x - by_id(VALUE).rect.max.x, 6.0f);
  }
  // So narrow, every label of the page wraps: a tall window keeps the list in view.
  runner.set_screen_size({120.0f, 4000.0f});
  settle();
  for (const std::string_view id : {NOTE, VALUE}) {
    // 20 points is the smallest width and height the boxes keep on a 120 point screen.
    EXPECT_FLOAT_EQ(by_id(id).rect.width(), 20.0f) << id;
    EXPECT_FLOAT_EQ(by_id(id).rect.height(), 20.0f) << id;
  }
  for (const WidgetRecord& copy : named(COPY)) {
    EXPECT_FLOAT_EQ(copy.rect.width(), 84.0f);
    EXPECT_FLOAT_EQ(copy.rect.height(), 20.0f);
  }
}

// The rules of the one action, with the action of the frame given before the click.
class PendingActionTest : public HistoryListTest {
 public:
  // Frames of the header and of the rows as the list draws them, with `pending` kept from frame
  // to frame.
  void list_frame(HistoryAction& pending) {
    // Draws only the header and the rows, inside the "history" id scope, so the ids match the
    // page's ids such as history/clear.
    runner.frame_with([&](toolkit::Ui& ui) {
      const toolkit::IdScope scope{ui, "history"};
      ui.horizontal([&](toolkit::Ui& row) { history_header_ui(app(), pending, row); });
      history_entries_ui(ui.style_ref(), app(), pending, ui);
    });
  }

  // Four frames: one to lay out, one with the pointer over the widget, one pressed, one released.
  // The click counts in the release frame.
  void click_in_list(std::string_view id, std::size_t index, HistoryAction& pending) {
    list_frame(pending);
    const std::vector<WidgetRecord> widgets = named(id);
    ASSERT_LT(index, widgets.size());
    runner.move_pointer(widgets[index].rect.center());
    list_frame(pending);
    runner.press();
    list_frame(pending);
    runner.release();
    list_frame(pending);
  }
};

TEST_F(PendingActionTest, ClearWinsAndGivesUpAPendingCopy) {
  create_secret(app());
  // Rows are newest first, so index 1 is the older entry. share_generated_secret adds the second
  // holder.
  const generator::SecretRef& older = app().session_history[1];
  HistoryAction pending = CopyEntry{generator::share_generated_secret(older)};
  ASSERT_EQ(older.holder_count(), 2u);
  click_in_list(CLEAR, 0, pending);
  // The Clear replaces the pending copy and drops its share, so only the history holds the entry.
  EXPECT_TRUE(std::holds_alternative<ClearHistory>(pending));
  EXPECT_EQ(older.holder_count(), 1u);
}

TEST_F(PendingActionTest, ACopyAfterAClearInTheSameFrameAddsNoHolder) {
  create_secret(app());
  // With a Clear already pending, the copy click is ignored and makes no share.
  HistoryAction pending = ClearHistory{};
  click_in_list(COPY, 1, pending);
  EXPECT_TRUE(std::holds_alternative<ClearHistory>(pending));
  EXPECT_EQ(app().session_history[1].holder_count(), 1u);
}

TEST_F(PendingActionTest, OfTwoCopiesTheNewerEntryWins) {
  create_secret(app());
  const generator::SecretRef& newer = app().session_history[0];
  HistoryAction pending = CopyEntry{generator::share_generated_secret(newer)};
  click_in_list(COPY, 1, pending);
  const CopyEntry* copy = std::get_if<CopyEntry>(&pending);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->entry.identity(), newer.identity());
  EXPECT_EQ(app().session_history[1].holder_count(), 1u) << "the older one gained no holder";
  release_history_action(pending);
  // The newer entry is also the current result. After the pending share is released, the history
  // and current_result remain: 2.
  EXPECT_EQ(newer.holder_count(), 2u);
}

TEST_F(PendingActionTest, ACopyHoldsItsResultUntilItIsReleased) {
  create_secret(app());
  const generator::SecretRef& older = app().session_history[1];
  ASSERT_EQ(older.holder_count(), 1u) << "only the history holds it";
  HistoryAction pending = NoAction{};
  click_in_list(COPY, 1, pending);
  ASSERT_TRUE(std::holds_alternative<CopyEntry>(pending));
  EXPECT_EQ(older.holder_count(), 2u);
  release_history_action(pending);
  EXPECT_EQ(older.holder_count(), 1u);
}

TEST_F(HistoryListTest, ACopyTakesTheOlderEntrysWholeTextAndReleasesItsHolder) {
  open_history();
  make(SecretKind::Password, 32, 6);
  const std::string older{app().current_result->text.view()};
  create_secret(app());
  app().value_hidden = true;
  // Copy ignores the settings changed since.
  app().params_changed = true;
  settle();
  ASSERT_EQ(app().session_history[1].holder_count(), 1u);

  click_row_copy(1);
  EXPECT_EQ(clipboard_utf8(), older) << "the real text, zero-width characters and all";
  EXPECT_EQ(app().status, localized(texts::COPIED));
  EXPECT_TRUE(app().clipboard_guard.pending.has_value());
  // The copy released its share of the older entry; the clipboard guard keeps no holder of it.
  EXPECT_EQ(app().session_history[1].holder_count(), 1u);
  EXPECT_EQ(app().current_result.holder_count(), 2u);
}

TEST_F(HistoryListTest, AnEntryStillCopiesAfterAFailedCreateEmptiedTheCurrentResult) {
  open_history();
  const std::string first{app().current_result->text.view()};
  // A length of 0 makes Create fail and empties the current result, but the history keeps the
  // first entry.
  app().password_options.length = 0;
  create_secret(app());
  ASSERT_FALSE(app().current_result);
  settle();
  EXPECT_EQ(app().session_history[0].holder_count(), 1u);
  click_row_copy(0);
  EXPECT_EQ(clipboard_utf8(), first);
  EXPECT_EQ(app().session_history[0].holder_count(), 1u);
}

TEST_F(HistoryListTest, AFailingCopyLeavesTheErrorLineAndNothingPending) {
  open_history();
  // Makes opening the clipboard fail.
  clipboard.fail("open_clipboard");
  click_row_copy(0);
  EXPECT_EQ(app().status, localized(texts::CLIPBOARD_UNAVAILABLE));
  EXPECT_TRUE(app().status_is_error);
  EXPECT_FALSE(app().clipboard_guard.pending.has_value());
  // Two holders are the history and current_result; the failed copy kept no share.
  EXPECT_EQ(app().session_history[0].holder_count(), 2u);
}

TEST_F(HistoryListTest, NoResultOutlivesTheEndAfterAHistoryCopy) {
  open_history();
  create_secret(app());
  settle();
  click_row_copy(1);
  ASSERT_EQ(app().status, localized(texts::COPIED));
  // finish ends the program. No block of secret memory may outlive it, the pending clipboard
  // guard's included.
  runner.finish();
  EXPECT_EQ(testing::live_secret_blocks(), 0u);
}

TEST_F(HistoryListTest, ARowKeepsItsIdAndItsPressWhenANewerResultComesInFront) {
  open_history();
  create_secret(app());
  settle();
  const WidgetRecord front = named(COPY).at(0);
  runner.move_pointer(front.rect.center());
  frame();
  runner.press();
  frame();
  // A Create while the button is held puts a new row where the pressed one was.
  runner.key(toolkit::Key::Enter, CTRL);
  frame();
  const std::vector<WidgetRecord> copies = named(COPY);
  ASSERT_EQ(copies.size(), 3u);
  // A row's id follows its entry, so the pressed row keeps its id one place down.
  EXPECT_EQ(copies[1].id, front.id) << "the row moved down with its id";
  EXPECT_TRUE(copies[1].pressed);
  EXPECT_FALSE(copies[0].pressed) << "the new row under the pointer was never pressed";
  runner.release();
  frame();
  // One frame for the release and one for the frame it may ask for. Neither may copy, because the
  // release is not over the pressed row.
  frame();
  EXPECT_TRUE(clipboard.unicode_text().empty()) << "nothing copied: " << clipboard_utf8();
  EXPECT_NE(app().status, localized(texts::COPIED));
}

TEST_F(HistoryListTest, AClosedSectionDrawsNoListAndTakesNoAction) {
  settle();
  // The fixture never opens the section, yet its header still counts the entries.
  EXPECT_EQ(by_id(SECTION).shown_text, "closed");
  EXPECT_EQ(by_id(SECTION).text, "Session / 1");
  EXPECT_EQ(find_id(CLEAR), nullptr);
  EXPECT_TRUE(named(COPY).empty());
  EXPECT_EQ(area(LIST_AREA), nullptr);
  EXPECT_EQ(app().session_history.size(), 1u);
}

TEST_F(HistoryListTest, ALanguageSwitchChangesEveryTextOfTheListFromTheNextDrawing) {
  open_history();
  app().value_hidden = true;
  frame();
  // The mask without the English kind and its two spaces. It must stay the same under Russian.
  const std::string mask = by_id(VALUE).text.substr(std::string_view{"Password  "}.size());
  ui_language = UiLanguage::Russian;
  runner.remove_pointer();
  frame();
  EXPECT_EQ(by_id(SECTION).text, "Сеанс / 1");
  EXPECT_EQ(by_id(NOTE).text, "До 80 значений · только до закрытия");
  EXPECT_EQ(by_id(CLEAR).text, "Очистить");
  EXPECT_EQ(by_id(CLEAR).hover_text, localized(texts::HISTORY_CLEAR_HOVER));
  EXPECT_EQ(by_id(COPY).text, "Копировать");
  EXPECT_EQ(by_id(COPY).hover_text, localized(texts::HISTORY_COPY_HOVER));
  EXPECT_EQ(by_id(VALUE).text, "Пароль  " + mask) << "the mask stays as it is";
  EXPECT_TRUE(summary_of_row(0).starts_with("Пароль · 32 символа · ")) << summary_of_row(0);
  create_secret(app());
  // The Clear after the language switch must show the empty-history text in Russian too.
  click_id(CLEAR);
  frame();
  EXPECT_NE(find(localized(texts::HISTORY_EMPTY)), nullptr);
}

}  // namespace
}  // namespace voran::ui
