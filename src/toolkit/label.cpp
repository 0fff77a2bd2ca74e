/*
 * Lays out and places text labels, and records widgets for tests. Label and MultiRunLabel build a
 * layout job, take a wrap width from their own setting or the layout, and go through place_galley,
 * which allocates space, senses the pointer, paints and records. record_widget and record_control
 * are shared with other widgets: they append to the frame record only while the context records,
 * returning the index or -1.
 */
#include <string>

#include "toolkit/tooltip.h"
#include "toolkit/widgets.h"

namespace voran::toolkit {

namespace {

// Without an explicit choice, a horizontal layout lets the text run on (Extend) and a top-down one
// wraps at the available width.
TextWrap wrap_of(const Ui& ui, std::optional<TextWrap> wrap) {
  if (wrap) {
    return *wrap;
  }
  return ui.layout().is_horizontal() ? TextWrap::Extend : TextWrap::Wrap;
}

// Extend leaves the job untouched, so only Wrap and Truncate set a width; an exact size's width
// wins over the space left in the region.
void apply_wrap(LayoutJob& job, const Ui& ui, TextWrap wrap, std::optional<Vec2> exact_size) {
  const float width = exact_size ? exact_size->x : ui.available_width();
  if (wrap == TextWrap::Wrap) {
    job.wrap_width = width;
  } else if (wrap == TextWrap::Truncate) {
    job.wrap_width = width;
    job.elide = true;
  }
}

std::string joined(const std::vector<TextRun>& runs) {
  std::string text;
  for (const TextRun& run : runs) {
    text += run.text;
  }
  return text;
}

// Places the laid-out text; a cut one shows its runs whole, wrapped, in the tooltip.
Response place_galley(Ui& ui, const Galley& galley, const std::vector<TextRun>& runs, Sense sense,
                      std::string_view id_source, WidgetRecord record, bool hover_full_text,
                      std::optional<Vec2> exact_size) {
  // An exact size takes its space even when the galley is smaller or empty; the text sits at the
  // left, centred vertically in that space.
  const Rect rect = ui.allocate_space(exact_size.value_or(galley.size));
  Response response = ui.interact(rect, widget_id(ui, id_source), sense);
  ui.painter().galley(align_size_within(galley.size, rect, Align::Min, Align::Center).min, galley);
  if (ui.ctx().recording()) {
    record.text = joined(runs);
    record.shown_text = shown_text(galley);
    record.rect = response.rect;
    record.enabled = response.enabled;
    record.hovered = response.hovered;
    record.id = response.id;
    record.interactive = response.interactive;
    response.record_index = record_widget(ui, std::move(record), id_source);
  }
  if (galley.elided && hover_full_text) {
    // A cut line can always be read in full.
    if (ui.ctx().recording() && response.record_index >= 0) {
      ui.ctx().record().widgets[static_cast<std::size_t>(response.record_index)].hover_text =
          joined(runs);
    }
    // The tooltip's label asks for no hover text of its own, so a cut line inside the tooltip
    // opens no further tooltip.
    on_hover_ui(response, [&](Ui& tooltip) {
      add(tooltip, MultiRunLabel{.runs = runs, .wrap = TextWrap::Wrap, .hover_full_text = false});
    });
  }
  return response;
}

}  // namespace

bool box_hidden(const Ui& ui, Vec2 size) {
  // In a wrapping layout the box is never reported hidden, so its text is always laid out.
  if (ui.layout().main_wrap) {
    return false;
  }
  // Hidden only when the box lies wholly outside the clip on some axis; a box just touching an
  // edge counts as shown.
  const Rect box = ui.peek_rect(size);
  const Rect clip = ui.painter().clip_rect();
  return box.max.y < clip.min.y || box.min.y > clip.max.y || box.max.x < clip.min.x ||
         box.min.x > clip.max.x;
}

WidgetId widget_id(Ui& ui, std::string_view id_source) {
  // Widgets without an id source of their own take the next automatic id; the others get one made
  // from the source.
  return id_source.empty() ? ui.next_auto_id() : ui.make_persistent_id(id_source);
}

int record_widget(Ui& ui, WidgetRecord record, std::string_view id_source) {
  Context& context = ui.ctx();
  if (!context.recording()) {
    return -1;
  }
  FrameRecord& frame = context.record();
  // A plain label inside a tooltip is recorded as a Tooltip, so tests can tell hover texts from
  // labels.
  if (ui.in_tooltip() && record.type == WidgetType::Label) {
    record.type = WidgetType::Tooltip;
  }
  if (record.id_path.empty()) {
    record.id_path = ui.id_path(id_source);
  }
  // Only interactive widgets are checked against earlier interactive ones; the first clash is
  // reported once, by path, or by text when the path is empty.
  if (record.interactive) {
    for (const WidgetRecord& earlier : frame.widgets) {
      if (earlier.interactive && earlier.id == record.id) {
        frame.duplicate_ids.push_back(record.id_path.empty() ? record.text : record.id_path);
        break;
      }
    }
  }
  frame.widgets.push_back(std::move(record));
  return static_cast<int>(frame.widgets.size() - 1);
}

int record_control(Ui& ui, const Response& response, const ControlLook& look,
                   std::string_view id_source) {
  if (!ui.ctx().recording()) {
    return -1;
  }
  return record_widget(ui,
                       {.type = look.type,
                        .id = response.id,
                        .interactive = response.interactive,
                        .text = std::string{look.text},
                        .shown_text = std::string{look.shown_text},
                        .rect = response.rect,
                        .enabled = response.enabled,
                        .hovered = response.hovered,
                        .pressed = response.pressed_down,
                        .focused = response.shows_focus,
                        .text_color = look.text_color,
                        .font = look.font,
                        .frame_stroke = look.frame_stroke,
                        .fill = look.fill},
                       id_source);
}

// Labels are never selectable here: the program's style turns selection off, and the toolkit
// has no text selection of its own.
Response add(Ui& ui, const Label& label) {
  const Style& style = ui.style();
  const FontId font = resolve_font(label.text, style, TextStyle::Body);
  const Color32 color = resolve_color(label.text, style.visuals, text_color(style.visuals));
  LayoutJob job{.runs = {{label.text.text, font, color}}};
  apply_wrap(job, ui, wrap_of(ui, label.wrap), label.exact_size);
  // A box of exact size that would not show gets an empty galley, skipping the layout work while
  // still taking its space.
  const Galley galley = (label.exact_size && box_hidden(ui, *label.exact_size))
                            ? Galley{}
                            : layout_text(ui.ctx(), job);
  return place_galley(ui, galley, job.runs, label.sense, label.id,
                      {.type = WidgetType::Label, .text_color = color, .font = font},
                      label.hover_full_text, label.exact_size);
}

Response add(Ui& ui, const MultiRunLabel& label) {
  LayoutJob job{.runs = label.runs};
  // Unlike Label, no wrap default comes from the layout: a multi-run label extends unless told
  // otherwise.
  apply_wrap(job, ui, label.wrap.value_or(TextWrap::Extend), label.exact_size);
  const Galley galley = (label.exact_size && box_hidden(ui, *label.exact_size))
                            ? Galley{}
                            : layout_text(ui.ctx(), job);
  WidgetRecord record{.type = WidgetType::Label};
  // The first run's colour and font stand for the whole label in the record; with no runs they
  // stay at their defaults.
  if (!label.runs.empty()) {
    record.text_color = label.runs.front().color;
    record.font = label.runs.front().font;
  }
  return place_galley(ui, galley, job.runs, Sense::hover(), label.id, std::move(record),
                      label.hover_full_text, label.exact_size);
}

}  // namespace voran::toolkit
