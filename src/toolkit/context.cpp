#include "toolkit/context.h"

#include <algorithm>
#include <cfloat>

#include <imgui.h>
#include <imgui_internal.h>

#include "platform/fail_fast.h"
#include "toolkit/font_atlas.h"

namespace voran::toolkit {

namespace {

constexpr std::pair<ImGuiKey, Key> KEY_MAP[] = {
    {ImGuiKey_Enter, Key::Enter},
    {ImGuiKey_Escape, Key::Escape},
    {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Space, Key::Space},
    {ImGuiKey_LeftArrow, Key::ArrowLeft},
    {ImGuiKey_RightArrow, Key::ArrowRight},
    {ImGuiKey_UpArrow, Key::ArrowUp},
    {ImGuiKey_DownArrow, Key::ArrowDown},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_PageUp, Key::PageUp},
    {ImGuiKey_PageDown, Key::PageDown},
    {ImGuiKey_A, Key::A},
    {ImGuiKey_C, Key::C},
    {ImGuiKey_V, Key::V},
    {ImGuiKey_X, Key::X},
    {ImGuiKey_Y, Key::Y},
    {ImGuiKey_Z, Key::Z},
};

int key_index(Key key) {
  return static_cast<int>(key);
}

int button_index(PointerButton button) {
  return static_cast<int>(button);
}

// ImGui draws its own windows (the root, scroll areas, tooltips) with no look of their own:
// everything visible is drawn by our widgets.
void neutral_imgui_style(ImGuiStyle& style) {
  style.WindowPadding = {0.0f, 0.0f};
  style.WindowRounding = 0.0f;
  style.WindowBorderSize = 0.0f;
  style.WindowMinSize = {1.0f, 1.0f};
  style.ChildRounding = 0.0f;
  style.ChildBorderSize = 0.0f;
  style.PopupRounding = 0.0f;
  style.PopupBorderSize = 0.0f;
  style.FramePadding = {0.0f, 0.0f};
  style.FrameRounding = 0.0f;
  style.ItemSpacing = {0.0f, 0.0f};
  style.ItemInnerSpacing = {0.0f, 0.0f};
  style.TouchExtraPadding = {0.0f, 0.0f};
  style.ScrollbarSize = 0.0f;
  style.AntiAliasedLines = true;
  style.AntiAliasedFill = true;
  style.Colors[ImGuiCol_WindowBg] = {0.0f, 0.0f, 0.0f, 0.0f};
  style.Colors[ImGuiCol_ChildBg] = {0.0f, 0.0f, 0.0f, 0.0f};
  style.Colors[ImGuiCol_PopupBg] = {0.0f, 0.0f, 0.0f, 0.0f};
  style.Colors[ImGuiCol_Border] = {0.0f, 0.0f, 0.0f, 0.0f};
}

}  // namespace

Context::Context() : imgui_(ImGui::CreateContext()), font_definitions_(default_font_definitions()) {
  ImGui::SetCurrentContext(imgui_);
  ImGuiIO& io = ImGui::GetIO();
  // Nothing of the toolkit's memory is written to disk.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
  for (const auto& [imgui_key, key] : KEY_MAP) {
    io.KeyMap[imgui_key] = key_index(key);
  }
  neutral_imgui_style(ImGui::GetStyle());
  atlas_ = std::make_unique<FontAtlas>(*io.Fonts);
}

Context::~Context() {
  ImGui::DestroyContext(imgui_);
}

StyleRef Context::style() const {
  return style_in_force(options_, input_.system_dark);
}

void Context::set_fonts(FontDefinitions definitions) {
  font_definitions_ = std::move(definitions);
  atlas_->invalidate();
}

void Context::preload_fonts(const std::vector<FontId>& fonts) {
  for (const FontId& id : fonts) {
    atlas_->want(id);
  }
}

ImFont* Context::font(const FontId& id) {
  atlas_->want(id);
  if (atlas_->needs_rebuild(input_.pixels_per_point)) {
    request_repaint();
  }
  return atlas_->find(id);
}

int Context::consume_key(Modifiers modifiers, Key key) {
  const auto matches = [&](const KeyPress& press) {
    return press.key == key && (!modifiers.ctrl || press.modifiers.ctrl) &&
           (!modifiers.shift || press.modifiers.shift) && (!modifiers.alt || press.modifiers.alt);
  };
  const auto removed = std::erase_if(key_presses_, matches);
  if (removed > 0) {
    hide_key(key);
  }
  return static_cast<int>(removed);
}

void Context::hide_key(Key key) {
  // Widgets drawn after this read ImGui's key state: the press must not reach them.
  ImGuiIO& io = ImGui::GetIO();
  io.KeysDown[key_index(key)] = false;
  io.KeysDownDuration[key_index(key)] = -1.0f;
}

FocusMove Context::take_tab() {
  FocusMove move = FocusMove::None;
  const auto is_tab = [&](const KeyPress& press) {
    if (press.key != Key::Tab || press.modifiers.ctrl || press.modifiers.alt) {
      return false;
    }
    move = press.modifiers.shift ? FocusMove::Previous : FocusMove::Next;
    return true;
  };
  if (std::erase_if(key_presses_, is_tab) > 0) {
    hide_key(Key::Tab);
  }
  return move;
}

bool Context::take_focus_arrival(WidgetId id) {
  if (!has_focus(id) || !focus_.arrived) {
    return false;
  }
  focus_.arrived = false;
  return true;
}

bool Context::take_focus_into_view(WidgetId id) {
  if (!has_focus(id) || !focus_.into_view) {
    return false;
  }
  focus_.into_view = false;
  return true;
}

void Context::focus_by_pointer(WidgetId id) {
  if (!primary_pressed_) {
    return;
  }
  focus_.id = id;
  focus_.shown = false;
  focus_.pointer_taken = true;
}

bool Context::take_activation(WidgetId id) {
  if (!has_focus(id)) {
    return false;
  }
  // A key held down clicks once, as a held pointer button does: its repeats activate nothing.
  const auto press = std::ranges::find_if(key_presses_, [](const KeyPress& candidate) {
    return (candidate.key == Key::Space || candidate.key == Key::Enter) && !candidate.repeat &&
           !candidate.modifiers.ctrl && !candidate.modifiers.alt;
  });
  if (press == key_presses_.end()) {
    return false;
  }
  const Key key = press->key;
  key_presses_.erase(press);
  hide_key(key);
  return true;
}

bool Context::text_edit_open() const {
  const ImGuiContext& g = *imgui_;
  return g.TempInputId != 0 && g.ActiveId == g.TempInputId;
}

bool Context::end_text_edit() {
  const bool open = text_edit_open();
  end_text_edit_ = end_text_edit_ || open;
  return open;
}

void Context::claim_primary_press() {
  if (!primary_pressed_ || primary_claimed_) {
    return;
  }
  primary_claimed_ = true;
  // NewFrame has already made a click of the press: take it back, and keep the button up for
  // the widgets until it is released (apply_events hides the release).
  const int slot = button_index(PointerButton::Primary);
  ImGuiIO& io = ImGui::GetIO();
  io.MouseDown[slot] = false;
  io.MouseDownDuration[slot] = -1.0f;
  io.MouseClicked[slot] = false;
  io.MouseClickedCount[slot] = 0;
  io.MouseDoubleClicked[slot] = false;
  // Nor is it the first half of a double-click.
  io.MouseClickedLastCount[slot] = 0;
  io.MouseClickedTime[slot] = ImGui::GetTime() - 2.0 * io.MouseDoubleClickTime;
}

void Context::request_repaint() {
  repaint_after_ = platform::Duration{};
}

void Context::request_repaint_after(platform::Duration delay) {
  if (!repaint_after_ || delay.seconds < repaint_after_->seconds ||
      (delay.seconds == repaint_after_->seconds &&
       delay.nanoseconds < repaint_after_->nanoseconds)) {
    repaint_after_ = delay;
  }
}

void Context::begin_frame(RawInput input) {
  ImGui::SetCurrentContext(imgui_);
  ImGuiIO& io = ImGui::GetIO();
  const double previous_time = input_.time;
  std::vector<InputEvent> events = std::move(held_back_);
  held_back_.clear();
  events.insert(events.end(), std::make_move_iterator(input.events.begin()),
                std::make_move_iterator(input.events.end()));
  input.events.clear();
  input_ = std::move(input);
  input_.events = std::move(events);

  key_presses_.clear();
  focus_mark_.reset();
  primary_pressed_ = false;
  cursor_ = CursorIcon::Default;
  commands_.clear();
  repaint_after_.reset();
  record_ = {};

  io.DisplaySize = {input_.screen_size.x, input_.screen_size.y};
  io.DisplayFramebufferScale = {input_.pixels_per_point, input_.pixels_per_point};
  io.DeltaTime = static_cast<float>(std::max(input_.time - previous_time, 1e-4));

  const StyleRef style = this->style();
  for (const auto& [text_style, font_id] : style->text_styles) {
    atlas_->want(font_id);
  }
  font_texture_changed_ = false;
  if (atlas_->needs_rebuild(input_.pixels_per_point)) {
    atlas_->rebuild(font_definitions_, input_.pixels_per_point);
    font_texture_changed_ = true;
  }

  apply_events();
  ImGui::NewFrame();
  end_text_edit_ = false;
  begin_focus_frame(focus_, take_tab(), primary_pressed_);
}

void Context::apply_events() {
  ImGuiIO& io = ImGui::GetIO();
  io.MouseWheel = 0.0f;
  io.MouseWheelH = 0.0f;
  bool button_changed[3] = {false, false, false};
  bool key_pressed[KEY_COUNT] = {};
  // After a Tab the frame takes no more presses and no text: they belong to the control the
  // focus moves to when the frame ends. Text typed after Enter or Escape waits as well: it
  // follows the end of an edit, which ImGui would see only after the text. And once there is
  // text, Ctrl or Alt going down waits: ImGui takes no text while they are held, and it knows
  // one state of them per frame.
  bool tab_pressed = false;
  bool edit_key_pressed = false;
  bool text_typed = false;
  const auto command_modifiers_change = [&](const Modifiers& modifiers) {
    return text_typed && (modifiers.ctrl != io.KeyCtrl || modifiers.alt != io.KeyAlt);
  };
  std::vector<InputEvent> deferred_releases;
  std::size_t index = 0;
  for (; index < input_.events.size(); ++index) {
    const InputEvent& event = input_.events[index];
    if (const auto* moved = std::get_if<PointerMoved>(&event)) {
      pointer_ = moved->position;
    } else if (std::holds_alternative<PointerGone>(event)) {
      pointer_.reset();
    } else if (const auto* button = std::get_if<PointerButtonEvent>(&event)) {
      const int slot = button_index(button->button);
      // ImGui 1.86 sees one state per frame: a second change waits for the next frame.
      if (button_changed[slot] || tab_pressed) {
        break;
      }
      button_changed[slot] = true;
      if (button->released_elsewhere) {
        end_press_elsewhere(button->button);
        continue;
      }
      if (button->button == PointerButton::Primary && primary_claimed_) {
        // Whatever comes next ends the claimed press; its own release stays hidden.
        primary_claimed_ = false;
        if (!button->pressed) {
          continue;
        }
      }
      io.MouseDown[slot] = button->pressed;
      if (button->pressed && button->button == PointerButton::Primary) {
        primary_pressed_ = true;
      }
    } else if (const auto* scroll = std::get_if<ScrollEvent>(&event)) {
      io.MouseWheel += scroll->delta.y;
      io.MouseWheelH += scroll->delta.x;
    } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
      // Every press counts (two in one frame are two presses for the shortcuts), but a release
      // right after a press waits a frame, so widgets still see the key go down.
      const int slot = key_index(key->key);
      if (!key->pressed && key_pressed[slot]) {
        deferred_releases.push_back(event);
        continue;
      }
      if (key->pressed && (tab_pressed || command_modifiers_change(key->modifiers))) {
        break;
      }
      key_pressed[slot] = key_pressed[slot] || key->pressed;
      apply_key(*key);
      if (key->pressed) {
        tab_pressed = key->key == Key::Tab;
        edit_key_pressed = edit_key_pressed || key->key == Key::Tab || key->key == Key::Enter ||
                           key->key == Key::Escape;
      }
    } else if (const auto* text = std::get_if<TextEvent>(&event)) {
      if (edit_key_pressed) {
        break;
      }
      text_typed = true;
      io.AddInputCharacter(static_cast<unsigned int>(text->character));
    } else if (const auto* modifiers = std::get_if<ModifiersChanged>(&event)) {
      if (!deferred_releases.empty()) {
        // It came after a release that waits: the key went down with the old modifiers, and
        // the widgets must see them with it.
        deferred_releases.push_back(event);
        continue;
      }
      if (command_modifiers_change(modifiers->modifiers)) {
        break;
      }
      io.KeyCtrl = modifiers->modifiers.ctrl;
      io.KeyShift = modifiers->modifiers.shift;
      io.KeyAlt = modifiers->modifiers.alt;
    }
  }
  if (index < input_.events.size()) {
    held_back_.assign(input_.events.begin() + static_cast<std::ptrdiff_t>(index),
                      input_.events.end());
    input_.events.resize(index);
  }
  held_back_.insert(held_back_.begin(), deferred_releases.begin(), deferred_releases.end());
  // A click or a key is known only where its widget is drawn, after what stands above it: one
  // more frame shows the state it made. Idle stays idle, since a frame without input asks none.
  const bool handled_input = std::ranges::any_of(input_.events, [](const InputEvent& event) {
    return std::holds_alternative<PointerButtonEvent>(event) ||
           std::holds_alternative<KeyEvent>(event) || std::holds_alternative<TextEvent>(event);
  });
  if (handled_input || !held_back_.empty()) {
    request_repaint();
  }
  io.MousePos = pointer_ ? ImVec2{pointer_->x, pointer_->y} : ImVec2{-FLT_MAX, -FLT_MAX};
}

void Context::end_press_elsewhere(PointerButton button) {
  const int slot = button_index(button);
  ImGuiIO& io = ImGui::GetIO();
  io.MouseDown[slot] = false;
  // With no time held, NewFrame sees no release either.
  io.MouseDownDuration[slot] = -1.0f;
  const ImGuiContext& imgui = *imgui_;
  if (imgui.ActiveId != 0 && imgui.ActiveIdSource == ImGuiInputSource_Mouse &&
      imgui.ActiveIdMouseButton == slot) {
    ImGui::ClearActiveID();
  }
  if (button == PointerButton::Primary) {
    primary_claimed_ = false;
    memory_.dragging = 0;
  }
}

void Context::apply_key(const KeyEvent& event) {
  ImGuiIO& io = ImGui::GetIO();
  io.KeyCtrl = event.modifiers.ctrl;
  io.KeyShift = event.modifiers.shift;
  io.KeyAlt = event.modifiers.alt;
  io.KeysDown[key_index(event.key)] = event.pressed;
  if (event.pressed) {
    key_presses_.push_back({event.key, event.modifiers, event.repeat});
    if (event.repeat) {
      // A repeat is a fresh press for the widgets too.
      io.KeysDownDuration[key_index(event.key)] = -1.0f;
    }
  }
}

FrameOutput Context::end_frame() {
  const bool shown_before = focus_.shown;
  if (end_focus_frame(focus_) || focus_.shown != shown_before) {
    // The focus shows where it went from the next frame.
    request_repaint();
  }
  if (focus_mark_) {
    // The windows' draw lists take commands until they are rendered.
    focus_mark_->painter.rect_stroke(focus_mark_->ring, CornerRadius{}, focus_mark_->stroke);
    focus_mark_.reset();
  }
  std::erase_if(memory_.typed_edits, [](const TypedEdit& edit) { return !edit.drawn; });
  for (TypedEdit& edit : memory_.typed_edits) {
    edit.drawn = false;
  }
  ImGui::Render();
  FrameOutput output;
  output.draw_data = ImGui::GetDrawData();
  output.cursor = cursor_;
  output.commands = std::move(commands_);
  commands_.clear();
  output.repaint_after = repaint_after_;
  output.font_texture_changed = font_texture_changed_;
  return output;
}

}  // namespace voran::toolkit
