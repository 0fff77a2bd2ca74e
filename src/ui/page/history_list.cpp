#include "ui/page/history_list.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "toolkit/frame.h"
#include "toolkit/scroll_area.h"
#include "toolkit/tooltip.h"
#include "toolkit/widgets.h"
#include "ui/language.h"
#include "ui/page/result_summary.h"
#include "ui/style/font_roles.h"
#include "ui/text_template.h"
#include "ui/texts.h"
#include "ui/widgets/shared_widgets.h"

namespace voran::ui {

namespace {

constexpr std::string_view KIND_GAP = "  ";

// Each shade character takes three bytes in UTF-8.
constexpr std::size_t SHADE_BYTES = 3;
// Every mask is the start of the longest one.
constexpr auto LONGEST_MASK = [] {
  std::array<char, HISTORY_MASK_MAX_LENGTH * SHADE_BYTES> mask{};
  for (std::size_t k = 0; k < HISTORY_MASK_MAX_LENGTH; ++k) {
    const std::string_view shade =
        texts::HISTORY_MASK_SHADES[k % std::size(texts::HISTORY_MASK_SHADES)];
    for (std::size_t byte = 0; byte < SHADE_BYTES; ++byte) {
      mask[k * SHADE_BYTES + byte] = shade[byte];
    }
  }
  return mask;
}();

// The shade characters of a masked row: one for an empty value, else one per visible character
// up to 48, in the cycle ▓▒░. A view of a text that lives for the whole run.
std::string_view history_mask(std::uint64_t visible_length) {
  const std::uint64_t n =
      visible_length == 0 ? 1 : std::min(visible_length, HISTORY_MASK_MAX_LENGTH);
  return std::string_view{LONGEST_MASK.data(), n * SHADE_BYTES};
}

// Kind · length · entropy, and the hidden part when there is one, in the current language.
std::string entry_summary(const generator::GeneratedSecret& result) {
  std::string summary = kind_and_length(result);
  summary += texts::INFO_SEPARATOR;
  summary += bits_phrase(result.entropy_bits);
  if (result.hidden_inserted > 0) {
    summary += fill_count(localized(texts::HISTORY_HIDDEN_PART), result.hidden_inserted);
  }
  return summary;
}

void entry_summary_tooltip_ui(const generator::GeneratedSecret& result, toolkit::Ui& tooltip) {
  tooltip.style_mut().interaction.selectable_labels = false;
  const std::string summary = entry_summary(result);
  toolkit::label(tooltip, toolkit::RichText{summary});
}

void history_entry_contents_ui(const App& app, const generator::GeneratedSecret& result,
                               const generator::SecretRef& entry, HistoryAction& pending,
                               toolkit::Ui& row) {
  const float w =
      std::max(row.available_width() - HISTORY_COPY_WIDTH - row.style().spacing.item_spacing.x,
               HISTORY_MIN_BOX_WIDTH);
  // The value is only borrowed, never copied; the mask holds no secret.
  const std::string_view value =
      app.value_hidden ? history_mask(result.visible_length) : result.text.view();
  std::string kind{kind_name(result.kind)};
  kind += KIND_GAP;
  const toolkit::Visuals& visuals = row.visuals();
  const toolkit::Response label = toolkit::add(
      row, toolkit::MultiRunLabel{.runs = {{kind,
                                            {HISTORY_KIND_TEXT_SIZE, family(FAMILY_FIELD)},
                                            toolkit::weak_text_color(visuals)},
                                           {value,
                                            {HISTORY_VALUE_TEXT_SIZE, family(FAMILY_FIELD)},
                                            toolkit::text_color(visuals)}},
                                  .wrap = toolkit::TextWrap::Truncate,
                                  .id = "value",
                                  .exact_size = toolkit::Vec2{w, HISTORY_BOX_HEIGHT}});
  // Under the whole text of a cut label, when that shows too.
  toolkit::on_hover_ui(label,
                       [&](toolkit::Ui& tooltip) { entry_summary_tooltip_ui(result, tooltip); });

  toolkit::Button copy = small_button(localized(texts::HISTORY_COPY));
  copy.id = "copy";
  copy.exact_size = toolkit::Vec2{HISTORY_COPY_WIDTH, HISTORY_BOX_HEIGHT};
  toolkit::Response response = toolkit::add(row, copy);
  response.on_hover_text(localized(texts::HISTORY_COPY_HOVER));
  // The first Copy of the frame wins, and none after a Clear.
  if (response.clicked && std::holds_alternative<NoAction>(pending)) {
    pending = CopyEntry{generator::share_generated_secret(entry)};
  }
}

void history_entry_row_ui(const App& app, const generator::GeneratedSecret& result,
                          const generator::SecretRef& entry, HistoryAction& pending,
                          toolkit::Ui& ui) {
  ui.horizontal(
      [&](toolkit::Ui& row) { history_entry_contents_ui(app, result, entry, pending, row); });
}

void history_entry_ui(const generator::SecretRef& entry, const App& app, HistoryAction& pending,
                      toolkit::Ui& ui) {
  const toolkit::Frame frame{
      .inner_margin = {.left = HISTORY_ROW_MARGIN_X, .right = HISTORY_ROW_MARGIN_X},
      .fill = toolkit::CLEAR,
      .stroke = ui.visuals().widgets.noninteractive.bg_stroke};
  toolkit::show(ui, frame, [&](toolkit::Ui& body) {
    history_entry_row_ui(app, *entry, entry, pending, body);
  });
}

void history_scroll_ui(toolkit::ScrollArea& area, const App& app, HistoryAction& pending,
                       toolkit::Ui& ui) {
  show_with_thin_bar(ui, area, [&](toolkit::StyleRef saved, toolkit::Ui& content) {
    history_entries_ui(std::move(saved), app, pending, content);
  });
}

}  // namespace

HistoryAction history_list_ui(const App& app, float view_bottom, toolkit::Ui& ui) {
  HistoryAction pending = NoAction{};
  const toolkit::IdScope scope{ui, "history"};
  ui.horizontal([&](toolkit::Ui& row) { history_header_ui(app, pending, row); });
  if (app.session_history.empty()) {
    toolkit::label(ui, toolkit::RichText{localized(texts::HISTORY_EMPTY)}
                           .with_size(HISTORY_EMPTY_TEXT_SIZE)
                           .as_weak());
  }
  const float h = history_max_height(view_bottom, ui.cursor().y, ui.style().spacing.item_spacing.y);
  toolkit::ScrollArea area{.id_source = HISTORY_SCROLL_ID,
                           .max_size = {toolkit::UNBOUNDED, h},
                           .auto_shrink_x = false,
                           .auto_shrink_y = true};
  // The list is as short as its rows when they are few.
  area.min_scrolled_size.y = 0.0f;
  // The bar's look changes only this nested region's style.
  ui.scope([&](toolkit::Ui& nested) { history_scroll_ui(area, app, pending, nested); });
  return pending;
}

void history_header_ui(const App& app, HistoryAction& pending, toolkit::Ui& row) {
  const float w = std::max(
      row.available_width() - HISTORY_HEADER_BUTTON_ROOM - row.style().spacing.item_spacing.x,
      HISTORY_MIN_BOX_WIDTH);
  const std::string text = fill_count(localized(texts::HISTORY_HEADER), HISTORY_LIMIT);
  toolkit::add(
      row,
      toolkit::Label{.text = toolkit::RichText{text}.with_size(HISTORY_HEADER_TEXT_SIZE).as_weak(),
                     .id = "note",
                     .wrap = toolkit::TextWrap::Truncate,
                     .exact_size = toolkit::Vec2{w, HISTORY_BOX_HEIGHT}});
  toolkit::Button clear = small_button(localized(texts::HISTORY_CLEAR));
  clear.id = "clear";
  toolkit::Response response = add_enabled_if(row, !app.session_history.empty(), clear);
  response.on_hover_text(localized(texts::HISTORY_CLEAR_HOVER));
  if (response.clicked) {
    // Clear wins over a Copy of the same frame.
    release_history_action(pending);
    pending = ClearHistory{};
  }
}

void history_entries_ui(toolkit::StyleRef saved_style, const App& app, HistoryAction& pending,
                        toolkit::Ui& content) {
  content.set_style(std::move(saved_style));
  for (const generator::SecretRef& entry : app.session_history) {
    // The row's id follows its result, not its place: newer results put in front of it leave
    // its hover and press state where they were.
    const toolkit::IdScope row_scope{content, toolkit::ObjectIdentity{entry.identity()}};
    content.scope([&](toolkit::Ui& nested) { history_entry_ui(entry, app, pending, nested); });
  }
}

void release_history_action(HistoryAction& action) {
  if (CopyEntry* copy = std::get_if<CopyEntry>(&action)) {
    generator::release_generated_secret(copy->entry);
  }
}

float history_max_height(float view_bottom, float cursor_y, float spacing_y) {
  float h = view_bottom - cursor_y - spacing_y - HISTORY_BOTTOM_GAP;
  h = std::max(h, HISTORY_MIN_HEIGHT);
  return std::min(h, HISTORY_MAX_HEIGHT);
}

}  // namespace voran::ui
