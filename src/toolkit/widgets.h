// The toolkit's widgets. Each follows ImGui's contract: it lays itself out in the region, reads
// the input, draws, and reports a Response; the caller owns the value it edits.
#pragma once

#include <cstdint>
#include <optional>

#include "toolkit/rich_text.h"
#include "toolkit/text_layout.h"
#include "toolkit/ui.h"

namespace voran::toolkit {

enum class TextWrap : std::uint8_t {
  // Wrap at the region's width.
  Wrap,
  // One line, cut with "…" at the region's width; the full text shows on hover.
  Truncate,
  // One line, whatever its width.
  Extend,
};

// Every widget may name itself with an id source (`id`), unique among the widgets of its id
// scope: its id then stays the same wherever it is placed and whatever its text says. Widgets
// that sense clicks or drags should have one; the frame record names them by it.

struct Label {
  RichText text{};
  std::string_view id{};
  // None: wrap in top-down regions, extend in rows.
  std::optional<TextWrap> wrap{};
  // None: the style's interaction setting.
  std::optional<bool> selectable{};
  Sense sense = Sense::hover();
  // A cut line shows its full text on hover; off for callers that attach a hover text of their
  // own.
  bool hover_full_text = true;
  // Exactly this box, which senses the pointer and wraps or cuts the text at its width; the text
  // sits at its left edge, centred vertically.
  std::optional<Vec2> exact_size{};
};
Response add(Ui& ui, const Label& label);
inline Response label(Ui& ui, RichText text) {
  return add(ui, Label{std::move(text)});
}

// Several runs on one line (kept whole or cut with "…"), bottom-aligned.
struct MultiRunLabel {
  std::vector<TextRun> runs{};
  std::optional<TextWrap> wrap{};
  std::string_view id{};
  // A cut line shows its full text on hover.
  bool hover_full_text = true;
  // As for Label.
  std::optional<Vec2> exact_size{};
};
Response add(Ui& ui, const MultiRunLabel& label);

struct Button {
  RichText caption{};
  std::string_view id{};
  bool frame = true;
  std::optional<Color32> fill{};
  std::optional<Stroke> stroke{};
  Vec2 min_size{};
  // Not raised to the interaction height.
  bool small = false;
  // Exactly this size, caption centred.
  std::optional<Vec2> exact_size{};
};
Response add(Ui& ui, const Button& button);

struct Checkbox {
  bool* checked = nullptr;
  RichText text{};
  std::string_view id{};
};
Response add(Ui& ui, const Checkbox& checkbox);

// A number changed by dragging (speed per point of pointer movement) or by typing (a double-click,
// a Ctrl+click, the keyboard focus arriving, or Space or Enter while it has the focus); values
// outside the inclusive range are clamped. A typed text takes effect however the edit ends
// (Enter, Tab, a click elsewhere, another field's edit, a shortcut that ends it), read as one
// whole decimal number; a text that is no number, or Escape, leaves the value as it was.
struct DragValue {
  std::uint64_t* value = nullptr;
  double speed = 1.0;
  std::uint64_t min = 0;
  std::uint64_t max = UINT64_MAX;
  std::string_view id{};
};
Response add(Ui& ui, const DragValue& drag);

// A box of `size` placed next would lie outside the clip rectangle, so nothing of it shows and
// its text need not be laid out: a long list of rows in a scroll area measures only the rows in
// view. A wrapping row may still move the box, so there it is never judged hidden.
bool box_hidden(const Ui& ui, Vec2 size);

// The widget's id: from its id source in the region's scope, else by its place.
WidgetId widget_id(Ui& ui, std::string_view id_source);

// Writes a record of the widget when the context keeps one, named by `id_source`; returns its
// index or -1. An interactive widget whose id was already drawn in this frame is noted.
int record_widget(Ui& ui, WidgetRecord record, std::string_view id_source = {});

// How a control (a widget that senses clicks or drags) was drawn, beyond what its response says.
// Made for the one call below, so it refers to what the control drew with: a frame that is not
// recorded copies nothing.
struct ControlLook {
  WidgetType type = WidgetType::Button;
  // The text as given, and what the control shows (its value, or its state).
  std::string_view text{};
  std::string_view shown_text{};
  Color32 text_color{};
  const FontId& font;
  // Its frame's border and fill; transparent for a control without a frame.
  Stroke frame_stroke{};
  Color32 fill{};
};

// Writes a control's record as record_widget does, its place and state from its response.
int record_control(Ui& ui, const Response& response, const ControlLook& look,
                   std::string_view id_source);

}  // namespace voran::toolkit
