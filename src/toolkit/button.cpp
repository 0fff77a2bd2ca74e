/*
 * Lays out, paints and records a button and a checkbox. Each add measures its text, takes a
 * response of that size from the Ui and picks visuals for its interaction state. It then paints
 * the frame or box and the text, then the focus mark, and records the control, storing the record
 * index on the returned response. The checkbox flips the caller's bool on a click before painting,
 * so it shows the new state.
 */
#include <string>

#include "toolkit/widgets.h"

namespace voran::toolkit {

Response add(Ui& ui, const Button& button) {
  const Style& style = ui.style();
  const FontId font =
      resolve_font(button.caption, style, button.small ? TextStyle::Small : TextStyle::Button);
  // A button of a given size needs its caption's size only to draw it.
  const bool hidden = button.exact_size && box_hidden(ui, *button.exact_size);
  // A hidden fixed-size button gets an empty galley, so no text is laid out and the caption draws
  // nothing.
  Galley galley =
      hidden ? Galley{} : layout_text(ui.ctx(), {.runs = {{button.caption.text, font, {}}}});
  const Vec2 padding = style.spacing.button_padding;
  Vec2 size = galley.size + padding * 2.0f;
  // Only a normal button is raised to the interaction height; a small one keeps its text height
  // plus padding.
  if (!button.small) {
    size.y = std::max(size.y, style.spacing.interact_size.y);
  }
  // min_size can only grow the measured size. An exact size then replaces it whatever the text
  // needs, so the caption may not fit.
  size = max(size, button.min_size);
  if (button.exact_size) {
    size = *button.exact_size;
  }
  Response response = ui.allocate_response(size, Sense::control(), button.id);
  const WidgetVisuals& visuals = interact_visuals(ui, response);
  const Color32 text = resolve_color(button.caption, style.visuals, visuals.fg_stroke.color);
  Stroke stroke{};
  Color32 fill = CLEAR;
  // An unframed button paints no background and records a clear fill and a default stroke.
  if (button.frame) {
    fill = button.fill.value_or(visuals.weak_bg_fill);
    stroke = button.stroke.value_or(visuals.bg_stroke);
    const Rect frame = expand(response.rect, Margin::same(visuals.expansion));
    ui.painter().rect_filled(frame, visuals.corner_radius, fill);
    ui.painter().rect_stroke(frame, visuals.corner_radius, stroke);
  }
  for (PlacedText& piece : galley.pieces) {
    piece.color = text;
  }
  const Rect caption = align_size_within(galley.size, response.rect, Align::Center, Align::Center);
  ui.painter().galley(caption.min, galley);
  paint_focus_mark(ui, response, button.frame ? FocusMark::AroundFrame : FocusMark::AlongEdge);
  response.record_index = record_control(ui, response,
                                         {.type = WidgetType::Button,
                                          .text = button.caption.text,
                                          .shown_text = button.caption.text,
                                          .text_color = text,
                                          .font = font,
                                          .frame_stroke = stroke,
                                          .fill = fill},
                                         button.id);
  return response;
}

Response add(Ui& ui, const Checkbox& checkbox) {
  const Style& style = ui.style();
  const Spacing& spacing = style.spacing;
  const FontId font = resolve_font(checkbox.text, style, TextStyle::Body);
  Galley galley = layout_text(ui.ctx(), {.runs = {{checkbox.text.text, font, {}}}});
  // Without text there is no gap, so an empty checkbox is only as wide as its box.
  const float text_gap = checkbox.text.text.empty() ? 0.0f : spacing.icon_spacing;
  // The width is box, gap and text; the height is the largest of text, interaction height and box.
  // For example, icon 14, gap 4, text 50 by 16 and interaction height 18 give 68 by 18.
  const Vec2 size{spacing.icon_width + text_gap + galley.size.x,
                  std::max({galley.size.y, spacing.interact_size.y, spacing.icon_width})};
  Response response = ui.allocate_response(size, Sense::control(), checkbox.id);
  // With a null checked pointer the checkbox still takes clicks, but nothing flips and it is never
  // marked changed.
  if (response.clicked && checkbox.checked != nullptr) {
    *checkbox.checked = !*checkbox.checked;
    response.changed = true;
  }
  const WidgetVisuals& visuals = interact_visuals(ui, response);
  const Rect box = Rect::from_min_size(
      {response.rect.min.x, response.rect.center().y - spacing.icon_width / 2.0f},
      {spacing.icon_width, spacing.icon_width});
  ui.painter().rect_filled(expand(box, Margin::same(visuals.expansion)), visuals.corner_radius,
                           visuals.bg_fill);
  ui.painter().rect_stroke(expand(box, Margin::same(visuals.expansion)), visuals.corner_radius,
                           visuals.bg_stroke);
  if (checkbox.checked != nullptr && *checkbox.checked) {
    const Rect inner = align_size_within({spacing.icon_width_inner, spacing.icon_width_inner}, box,
                                         Align::Center, Align::Center);
    // The tick runs from the middle of the left side down to the bottom edge, a tenth of the width
    // left of centre, then up to the top right corner.
    const Vec2 left{inner.min.x, inner.center().y};
    const Vec2 bottom{inner.center().x - inner.width() * 0.1f, inner.max.y};
    const Vec2 right{inner.max.x, inner.min.y};
    ui.painter().line_segment(left, bottom, visuals.fg_stroke);
    ui.painter().line_segment(bottom, right, visuals.fg_stroke);
  }
  const Color32 text = resolve_color(checkbox.text, style.visuals, visuals.fg_stroke.color);
  for (PlacedText& piece : galley.pieces) {
    piece.color = text;
  }
  ui.painter().galley({box.max.x + text_gap, response.rect.center().y - galley.size.y / 2.0f},
                      galley);
  // Its text runs to the edge of its box: the mark stands off it, as around a framed control.
  paint_focus_mark(ui, response, FocusMark::AroundFrame);
  response.record_index =
      record_control(ui, response,
                     {.type = WidgetType::Checkbox,
                      .text = checkbox.text.text,
                      .shown_text = checkbox.checked != nullptr && *checkbox.checked ? "on" : "off",
                      .text_color = text,
                      .font = font,
                      .frame_stroke = visuals.bg_stroke,
                      .fill = visuals.bg_fill},
                     checkbox.id);
  return response;
}

}  // namespace voran::toolkit
