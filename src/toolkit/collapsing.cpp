/*
 * Draws the header line of a collapsible section and toggles its open state. The flag lives in the
 * context's Memory::open under the persistent id, so it lasts across frames. The line is allocated
 * at the full available width, and a click flips the flag before anything is painted. The arrow
 * and title are then drawn for the new state, and the header is logged when the frame is being
 * recorded.
 */
#include "toolkit/collapsing.h"

#include <string>

#include "toolkit/widgets.h"

namespace voran::toolkit {

std::pair<Response, bool> collapsing_header_line(Ui& ui, const CollapsingHeader& header) {
  const Style& style = ui.style();
  const Spacing& spacing = style.spacing;
  const WidgetId id = ui.make_persistent_id(header.id_source);
  // The map's operator[] inserts false for an id not seen before, so a new section starts closed.
  bool& open = ui.ctx().memory().open[id];
  const FontId font = resolve_font(header.title, style, TextStyle::Body);
  Galley galley = layout_text(
      ui.ctx(), {.runs = {{header.title.text, font, {}}},
                 .wrap_width = ui.available_width() - spacing.icon_width - spacing.icon_spacing});
  // The row is never shorter than interact_size.y. For example, 14 points of text plus 2 × 4 of
  // padding gives 22, which a 24-point interact height raises to 24.
  const Vec2 size{ui.available_width(), std::max(galley.size.y + 2.0f * spacing.button_padding.y,
                                                 spacing.interact_size.y)};
  const Rect rect = ui.allocate_space(size);
  Response response = ui.interact(rect, id, Sense::control());
  if (response.clicked) {
    // Flipping the flag before the visuals and arrow are chosen makes this frame already draw the
    // new state.
    open = !open;
    response.changed = true;
  }
  const WidgetVisuals& visuals = interact_visuals(ui, response, open);
  // The arrow: pointing right while closed, down while open.
  const Rect icon = Rect::from_min_size({rect.min.x, rect.center().y - spacing.icon_width / 2.0f},
                                        {spacing.icon_width, spacing.icon_width});
  const Vec2 c = icon.center();
  // With icon_width 16, r is 4. The closed chevron is then 4 wide and 8 tall, and the open one is
  // 8 wide and 4 tall, both centred on the icon.
  const float r = spacing.icon_width * 0.25f;
  const Stroke arrow = visuals.fg_stroke;
  if (open) {
    ui.painter().line_segment({c.x - r, c.y - r / 2.0f}, {c.x, c.y + r / 2.0f}, arrow);
    ui.painter().line_segment({c.x, c.y + r / 2.0f}, {c.x + r, c.y - r / 2.0f}, arrow);
  } else {
    ui.painter().line_segment({c.x - r / 2.0f, c.y - r}, {c.x + r / 2.0f, c.y}, arrow);
    ui.painter().line_segment({c.x + r / 2.0f, c.y}, {c.x - r / 2.0f, c.y + r}, arrow);
  }
  const Color32 text = resolve_color(header.title, style.visuals, visuals.fg_stroke.color);
  for (PlacedText& piece : galley.pieces) {
    piece.color = text;
  }
  // The title begins one icon_spacing past the icon and is centred vertically on the row.
  ui.painter().galley({icon.max.x + spacing.icon_spacing, rect.center().y - galley.size.y / 2.0f},
                      galley);
  paint_focus_mark(ui, response, FocusMark::AlongEdge);
  // The record's name is made only for a recorded frame: the frames a user sees allocate nothing.
  if (ui.ctx().recording()) {
    std::string name{SECTION_ID_PREFIX};
    name += header.id_source;
    response.record_index = record_control(ui, response,
                                           {.type = WidgetType::CollapsingHeader,
                                            .text = header.title.text,
                                            .shown_text = open ? "open" : "closed",
                                            .text_color = text,
                                            .font = font},
                                           name);
  }
  // The open flag returned already includes this frame's click.
  return {response, open};
}

}  // namespace voran::toolkit
