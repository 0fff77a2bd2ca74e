#include "toolkit/widgets.h"

namespace voran::toolkit {

namespace {

TextWrap wrap_of(const Ui& ui, std::optional<TextWrap> wrap) {
  if (wrap) {
    return *wrap;
  }
  return ui.layout().is_horizontal() ? TextWrap::Extend : TextWrap::Wrap;
}

Response place_galley(Ui& ui, const Galley& galley, Sense sense, WidgetRecord record,
                      bool hover_full_text = true) {
  Response response = ui.allocate_response(galley.size, sense);
  ui.painter().galley(response.rect.min, galley);
  record.rect = response.rect;
  record.enabled = response.enabled;
  record.hovered = response.hovered;
  record.shown_text.clear();
  for (const PlacedText& piece : galley.pieces) {
    record.shown_text += piece.text;
  }
  response.record_index = record_widget(ui, std::move(record));
  if (galley.elided && hover_full_text) {
    // A cut line can always be read in full.
    response.on_hover_text(galley.text);
  }
  return response;
}

void apply_wrap(LayoutJob& job, const Ui& ui, TextWrap wrap) {
  if (wrap == TextWrap::Wrap) {
    job.wrap_width = ui.available_width();
  } else if (wrap == TextWrap::Truncate) {
    job.wrap_width = ui.available_width();
    job.elide = true;
  }
}

}  // namespace

int record_widget(Ui& ui, WidgetRecord record) {
  if (!ui.ctx().recording()) {
    return -1;
  }
  auto& widgets = ui.ctx().record().widgets;
  widgets.push_back(std::move(record));
  return static_cast<int>(widgets.size() - 1);
}

// Labels are never selectable here: the program's style turns selection off, and the toolkit
// has no text selection of its own.
Response add(Ui& ui, const Label& label) {
  const Style& style = ui.style();
  const FontId font = resolve_font(label.text, style, TextStyle::Body);
  const Color32 color = resolve_color(label.text, style.visuals, text_color(style.visuals));
  LayoutJob job{.runs = {{label.text.text, font, color}}};
  apply_wrap(job, ui, wrap_of(ui, label.wrap));
  const Galley galley = layout_text(ui.ctx(), job);
  return place_galley(
      ui, galley, label.sense,
      {.type = WidgetType::Label, .text = label.text.text, .text_color = color, .font = font},
      label.hover_full_text);
}

Response add(Ui& ui, const MultiRunLabel& label) {
  LayoutJob job{.runs = label.runs};
  apply_wrap(job, ui, label.wrap.value_or(TextWrap::Extend));
  const Galley galley = layout_text(ui.ctx(), job);
  WidgetRecord record{.type = WidgetType::Label, .text = galley.text};
  if (!label.runs.empty()) {
    record.text_color = label.runs.front().color;
    record.font = label.runs.front().font;
  }
  return place_galley(ui, galley, Sense::hover(), std::move(record));
}

}  // namespace voran::toolkit
