#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>

#include <imgui.h>
#include <imgui_internal.h>

#include "platform/fail_fast.h"
#include "toolkit/imgui_style_scope.h"
#include "toolkit/widgets.h"

namespace voran::toolkit {

namespace {

// Room for any typed text worth reading: 20 digits, a sign and blanks, and some to spare.
constexpr int TYPED_TEXT_CAPACITY = 64;
constexpr std::string_view BLANKS = " \t";

ImVec4 im_color(Color32 color) {
  return {static_cast<float>(color.r) / 255.0f, static_cast<float>(color.g) / 255.0f,
          static_cast<float>(color.b) / 255.0f, static_cast<float>(color.a) / 255.0f};
}

std::string decimal(std::uint64_t value) {
  char digits[24];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  return {digits, end};
}

// The typed text as one whole decimal number, clamped to [min, max]: an optional sign and digits
// only, blanks around them allowed. A number below the range (a negative one included) gives
// `min`, one above it (however many digits) `max`; anything else is no number.
std::optional<std::uint64_t> read_typed_value(std::string_view text, std::uint64_t min,
                                              std::uint64_t max) {
  const std::size_t first = text.find_first_not_of(BLANKS);
  if (first == std::string_view::npos) {
    return std::nullopt;
  }
  text = text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  std::uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (error == std::errc::result_out_of_range) {
    return negative ? min : max;
  }
  platform::check(error == std::errc{} && end == text.data() + text.size(),
                  "digits read as a number");
  if (negative && magnitude > 0) {
    return min;
  }
  return std::clamp(magnitude, min, max);
}

// Takes the typed text into the value; true when the value changed.
bool commit_typed_text(const DragValue& drag, std::string_view text) {
  const std::optional<std::uint64_t> typed = read_typed_value(text, drag.min, drag.max);
  if (!typed || *typed == *drag.value) {
    return false;
  }
  *drag.value = *typed;
  return true;
}

TypedEdit* typed_edit(Memory& memory, ImGuiID field_id) {
  const auto found = std::ranges::find(memory.typed_edits, field_id, &TypedEdit::field);
  return found == memory.typed_edits.end() ? nullptr : &*found;
}

// The text of the open edit as it stands after this frame's typing.
void keep_typed_text(Memory& memory, ImGuiID field_id, std::string_view text) {
  TypedEdit* edit = typed_edit(memory, field_id);
  if (edit == nullptr) {
    edit = &memory.typed_edits.emplace_back(TypedEdit{.field = field_id});
  }
  edit->text.assign(text);
  edit->drawn = true;
}

// The one way an edit ends, whatever ended it since the field was last drawn or in this frame
// (Enter, a click elsewhere, another field opening its edit, Tab, a shortcut): its text becomes
// the value. Escape is no exception to the path: ImGui puts the text the edit started with
// back, so the value stays. True when the value changed.
bool finish_ended_edit(Memory& memory, const DragValue& drag, ImGuiID field_id) {
  TypedEdit* edit = typed_edit(memory, field_id);
  if (edit == nullptr) {
    return false;
  }
  if (ImGui::TempInputIsActive(field_id)) {
    edit->drawn = true;
    return false;
  }
  const bool changed = commit_typed_text(drag, edit->text);
  std::erase_if(memory.typed_edits,
                [&](const TypedEdit& ended) { return ended.field == field_id; });
  return changed;
}

}  // namespace

// ImGui's drag behaviour, and its text input for typing, whose text the field reads itself when
// the edit ends, never at each keystroke: retyping "16" must not pass through 1. The keyboard
// focus opens the text input when it comes to the field (or with Space or Enter), and Tab ends
// it. The frame and the text take the style's widget states.
Response add(Ui& ui, const DragValue& drag) {
  platform::check(drag.value != nullptr && drag.min <= drag.max, "a drag field needs a range");
  const Style& style = ui.style();
  const FontId font = text_style_font(style, TextStyle::Body);
  const std::string shown = decimal(*drag.value);
  const Galley galley = layout_text(ui.ctx(), {.runs = {{shown, font, {}}}});
  const Vec2 padding = style.spacing.button_padding;
  const Vec2 size{std::max(galley.size.x + 2.0f * padding.x, style.spacing.interact_size.x),
                  std::max(galley.size.y + 2.0f * padding.y, style.spacing.interact_size.y)};
  const Rect rect = ui.allocate_space(size);
  const WidgetId id = widget_id(ui, drag.id);
  const bool enabled = ui.is_enabled();

  ImGuiContext& g = *GImGui;
  ImGuiWindow* window = ui.window();
  Context& context = ui.ctx();
  Memory& memory = context.memory();
  const ImGuiID field_id = ImHashStr("##value", 0, id);
  if (enabled) {
    take_focus(ui, field_id, rect);
  }
  Response probe{.enabled = enabled, .interactive = enabled};
  probe.pressed_down = g.ActiveId == field_id;
  probe.hovered = g.HoveredIdPreviousFrame == field_id;
  const WidgetVisuals& before = interact_visuals(ui, probe);

  ImGui::PushFont(ui.ctx().font(font));
  bool changed = false;
  bool hovered = false;
  bool active = false;
  {
    // ImGui's field in the widget state's colours, until the field is done.
    ImGuiStyleScope field_style;
    field_style.color(ImGuiCol_FrameBg, im_color(ui.painter().faded(before.bg_fill)))
        .color(ImGuiCol_FrameBgHovered, im_color(ui.painter().faded(before.bg_fill)))
        .color(ImGuiCol_FrameBgActive, im_color(ui.painter().faded(before.bg_fill)))
        .color(ImGuiCol_Text, im_color(ui.painter().faded(before.fg_stroke.color)))
        .color(ImGuiCol_TextSelectedBg, im_color(style.visuals.selection.bg_fill))
        .var(ImGuiStyleVar_FramePadding,
             ImVec2{padding.x, std::max((size.y - font.size) / 2.0f, 0.0f)})
        .var(ImGuiStyleVar_DisabledAlpha, 1.0f);
    ImGui::BeginDisabled(!enabled);
    ImGui::PushOverrideID(id);

    const ImRect frame_bb{{rect.min.x, rect.min.y}, {rect.max.x, rect.max.y}};
    // Our id does not come from ImGui's GetID, which is what keeps an active item alive.
    ImGui::KeepAliveID(field_id);
    // An edit that ended before the field was drawn: another widget or field took the press.
    changed = finish_ended_edit(memory, drag, field_id);
    if (ImGui::ItemAdd(frame_bb, field_id, &frame_bb)) {
      hovered = ImGui::ItemHoverable(frame_bb, field_id);
      bool typing = ImGui::TempInputIsActive(field_id);
      if (!typing && enabled) {
        const bool clicked = hovered && g.IO.MouseClicked[0];
        const bool double_clicked = hovered && g.IO.MouseClickedCount[0] == 2;
        const bool arrived = context.take_focus_arrival(field_id);
        const bool activated = !arrived && context.take_activation(field_id);
        const bool by_keyboard = arrived || activated;
        if (activated) {
          // The Space that opened the edit is no part of the number; digits typed after it are.
          ImVector<ImWchar>& queued = g.IO.InputQueueCharacters;
          ImWchar* const kept =
              std::remove(queued.begin(), queued.end(), static_cast<ImWchar>(' '));
          queued.resize(static_cast<int>(kept - queued.begin()));
        }
        if (clicked || double_clicked) {
          context.focus_by_pointer(field_id);
        }
        if (clicked || double_clicked || by_keyboard) {
          ImGui::SetActiveID(field_id, window);
          ImGui::SetFocusID(field_id, window);
          ImGui::FocusWindow(window);
          g.ActiveIdUsingNavDirMask = (1 << ImGuiDir_Left) | (1 << ImGuiDir_Right);
          typing = (clicked && g.IO.KeyCtrl) || double_clicked || by_keyboard;
        }
        if (by_keyboard) {
          // What makes ImGui's text input take the edit without a click, its text all selected.
          g.LastItemData.StatusFlags |= ImGuiItemStatusFlags_FocusedByTabbing;
        }
      }
      if (typing) {
        // The text input shows the value and edits its own copy; it writes that copy back here
        // every frame, and on Escape the text it started with.
        char text[TYPED_TEXT_CAPACITY] = {};
        const std::string current = decimal(*drag.value);
        std::memcpy(text, current.data(), current.size());
        ImGuiInputTextFlags flags = ImGuiInputTextFlags_AutoSelectAll;
        flags |= ImGuiInputTextFlags_NoMarkEdited;
        ImGui::TempInputText(frame_bb, field_id, "##value", text, TYPED_TEXT_CAPACITY, flags);
        // Tab, and a shortcut that acts on the settings, end the edit as Enter does.
        if (g.ActiveId == field_id &&
            (context.focus_moving() || context.text_edit_end_requested())) {
          ImGui::ClearActiveID();
        }
        keep_typed_text(memory, field_id, text);
      } else {
        ImGui::RenderFrame(frame_bb.Min, frame_bb.Max,
                           ImGui::GetColorU32(g.ActiveId == field_id ? ImGuiCol_FrameBgActive
                                              : hovered              ? ImGuiCol_FrameBgHovered
                                                                     : ImGuiCol_FrameBg),
                           true, g.Style.FrameRounding);
        // No rounding to the format: whole numbers need none, and ImGui's rounding reads a value
        // dragged below zero (wrapped round, 20 digits) back as a signed number, which overflows.
        changed =
            ImGui::DragBehavior(field_id, ImGuiDataType_U64, drag.value,
                                static_cast<float>(drag.speed), &drag.min, &drag.max, "%llu",
                                ImGuiSliderFlags_AlwaysClamp | ImGuiSliderFlags_NoRoundToFormat) ||
            changed;
        const std::string value_text = decimal(*drag.value);
        ImGui::RenderTextClipped(frame_bb.Min, frame_bb.Max, value_text.data(),
                                 value_text.data() + value_text.size(), nullptr, {0.5f, 0.5f});
      }
    }
    // An edit that ended in this frame.
    changed = finish_ended_edit(memory, drag, field_id) || changed;
    active = g.ActiveId == field_id;
    ImGui::PopID();
    ImGui::EndDisabled();
  }
  ImGui::PopFont();

  Response response{.context = &ui.ctx(),
                    .rect = rect,
                    .id = field_id,
                    .enabled = enabled,
                    .interactive = enabled,
                    .hovered = hovered,
                    .pressed_down = active,
                    .changed = changed,
                    .shows_focus = context.shows_focus(field_id)};
  const WidgetVisuals& visuals = interact_visuals(ui, response);
  ui.painter().rect_stroke(rect, visuals.corner_radius, visuals.bg_stroke);
  paint_focus_mark(ui, response, FocusMark::AroundFrame);
  response.record_index = record_control(ui, response,
                                         {.type = WidgetType::DragValue,
                                          .text = shown,
                                          .shown_text = decimal(*drag.value),
                                          .text_color = visuals.fg_stroke.color,
                                          .font = font,
                                          .frame_stroke = visuals.bg_stroke,
                                          .fill = visuals.bg_fill},
                                         drag.id);
  return response;
}

}  // namespace voran::toolkit
