/*
 * Builds the numeric rows of the settings: a label, then a drag field clamped to the generator's
 * limits, then preset buttons at the row's right end for length and token size. Each row writes
 * through one reference, chosen by the caller's flags. The same row therefore serves both
 * passwords and PINs, or both HEX and URL-safe tokens.
 */
#include "ui/page/settings_controls.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "generator/password.h"
#include "generator/token.h"
#include "toolkit/widgets.h"
#include "ui/language.h"
#include "ui/texts.h"
#include "ui/widgets/shared_widgets.h"

namespace voran::ui {

namespace {

// In the order they are added to the right-to-left layout: the first ends up rightmost.
constexpr std::array<std::uint64_t, 3> PASSWORD_LENGTH_PRESETS{64, 32, 16};
// Listed in reverse, like the password presets, so they read 4 6 8 from the left.
constexpr std::array<std::uint64_t, 3> PIN_LENGTH_PRESETS{8, 6, 4};
// With four presets, 64 ends up rightmost and 16 leftmost.
constexpr std::array<std::uint64_t, 4> TOKEN_SIZE_PRESETS{64, 48, 32, 16};

// Small buttons captioned with their decimal value, named "<scope>/<value>".
void preset_buttons(std::string_view scope_name, std::span<const std::uint64_t> presets,
                    std::uint64_t& bound, toolkit::Ui& ui) {
  // The scope keeps equal captions in different rows apart. For example, 16 becomes
  // "length_preset/16" in one row and "token_preset/16" in the other.
  const toolkit::IdScope scope{ui, scope_name};
  for (const std::uint64_t preset : presets) {
    const std::string caption = std::to_string(preset);
    toolkit::Button button = small_button(caption);
    // Each value appears once per list, so ids are distinct within their scope.
    button.id = caption;
    if (toolkit::add(ui, button).clicked) {
      bound = preset;
    }
  }
}

// 16 32 64 for a password, 4 6 8 for a PIN, read left to right; a click sets `length`.
void length_presets_ui(bool pin, std::uint64_t& length, toolkit::Ui& right_to_left) {
  // The first arm is wrapped in std::span so both arms of the conditional have the same type. The
  // password array then converts to it.
  preset_buttons("length_preset", pin ? std::span{PIN_LENGTH_PRESETS} : PASSWORD_LENGTH_PRESETS,
                 length, right_to_left);
}

// 16 32 48 64, read left to right; a click sets `size`.
void token_size_presets_ui(std::uint64_t& size, toolkit::Ui& right_to_left) {
  preset_buttons("token_preset", TOKEN_SIZE_PRESETS, size, right_to_left);
}

}  // namespace

void length_ui(bool pin, std::uint64_t& length, std::uint64_t& pin_length, toolkit::Ui& row) {
  // The reference is chosen once, so the drag field and the presets write the same field.
  std::uint64_t& bound = pin ? pin_length : length;
  toolkit::label(row, localized(texts::LENGTH_LABEL));
  // PINs and passwords share the password length limits.
  toolkit::add(row, toolkit::DragValue{.value = &bound,
                                       .speed = LENGTH_DRAG_SPEED,
                                       .min = generator::MIN_PASSWORD_LENGTH,
                                       .max = generator::MAX_PASSWORD_LENGTH,
                                       .id = "length"})
      .on_hover_text(localized(texts::LENGTH_HOVER));
  // Added after the drag field, the presets sit at the row's right end.
  row.with_layout(toolkit::Layout::right_to_left(toolkit::Align::Center),
                  [&](toolkit::Ui& right) { length_presets_ui(pin, bound, right); });
}

void min_digits_ui(std::uint64_t length, std::uint64_t& min_digits, toolkit::Ui& row) {
  toolkit::label(row, localized(texts::MIN_DIGITS_LABEL));
  // Its maximum follows the current length, so min_digits cannot be dragged past it.
  toolkit::add(row, toolkit::DragValue{.value = &min_digits,
                                       .speed = FINE_DRAG_SPEED,
                                       .min = 0,
                                       .max = length,
                                       .id = "min_digits"});
}

void token_size_ui(generator::SecretKind selected_kind, std::uint64_t& hex_bytes,
                   std::uint64_t& urlsafe_bytes, toolkit::Ui& row) {
  // Every kind other than Hex writes urlsafe_bytes.
  std::uint64_t& bound = selected_kind == generator::SecretKind::Hex ? hex_bytes : urlsafe_bytes;
  toolkit::label(row, localized(texts::TOKEN_SIZE_LABEL));
  // At 0.25 per point, four points of pointer movement change the size by one byte.
  toolkit::add(row, toolkit::DragValue{.value = &bound,
                                       .speed = FINE_DRAG_SPEED,
                                       .min = generator::MIN_TOKEN_BYTES,
                                       .max = generator::MAX_TOKEN_BYTES,
                                       .id = "token_size"});
  row.with_layout(toolkit::Layout::right_to_left(toolkit::Align::Center),
                  [&](toolkit::Ui& right) { token_size_presets_ui(bound, right); });
}

}  // namespace voran::ui
