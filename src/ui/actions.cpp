/*
 * Turns the user's Create and Copy requests into changes to the App record. create_secret picks a
 * generator by selected_kind through generate_selected. A success replaces the escaped form, the
 * history's front entry and the current result. A failure clears all three and sets an error line.
 * copy_current and show_copy_result pass the current text to the clipboard code and report the
 * outcome on the status line.
 */
#include "ui/actions.h"

#include <array>
#include <expected>
#include <string_view>
#include <utility>

#include "clipboard/clipboard_guard.h"
#include "clipboard/copy.h"
#include "generator/generation_error.h"
#include "generator/password.h"
#include "generator/token.h"
#include "platform/fail_fast.h"
#include "ui/enum_table.h"
#include "ui/escaped_form.h"
#include "ui/language.h"
#include "ui/texts.h"

namespace voran::ui {
namespace {

using generator::GeneratedSecret;
using generator::GenerationError;
using generator::SecretKind;

// Only the PIN kind builds options of its own. Password uses app.password_options as they stand,
// including the hidden_count that create_secret has just written.
std::expected<GeneratedSecret, GenerationError> generate_selected(App& app) {
  platform::RandomSource& random = app.services.random;
  switch (app.selected_kind) {
    case SecretKind::Password:
      return generator::generate_password(random, app.password_options, false);
    case SecretKind::Pin: {
      // A PIN of pin_length characters that must all be digits, since min_digits equals length. It
      // has no specials, no hidden characters and no shell filter, and only the lookalike setting
      // is shared with passwords.
      const generator::PasswordOptions pin{
          .length = app.pin_length,
          .min_digits = app.pin_length,
          .hidden_count = 0,
          .specials = false,
          .exclude_lookalikes = app.password_options.exclude_lookalikes,
          .shell_filter = false,
      };
      return generator::generate_password(random, pin, true);
    }
    case SecretKind::Hex:
      return generator::generate_token(random, SecretKind::Hex, app.hex_bytes);
    case SecretKind::UrlSafe:
      return generator::generate_token(random, SecretKind::UrlSafe, app.urlsafe_bytes);
    case SecretKind::Fernet:
      return generator::generate_token(random, SecretKind::Fernet, generator::FERNET_KEY_BYTES);
  }
  // Reached only when selected_kind holds a value outside the five cases above.
  platform::fail_fast("unknown secret kind");
}

struct GenerationErrorText {
  GenerationError key;
  Text text;
};

constexpr std::array GENERATION_ERROR_TEXTS{
    GenerationErrorText{.key = GenerationError::LengthOutOfRange,
                        .text = texts::ERROR_LENGTH_OUT_OF_RANGE},
    GenerationErrorText{.key = GenerationError::MinDigitsExceedLength,
                        .text = texts::ERROR_MIN_DIGITS_EXCEED_LENGTH},
    GenerationErrorText{.key = GenerationError::HiddenOutOfRange,
                        .text = texts::ERROR_HIDDEN_OUT_OF_RANGE},
    GenerationErrorText{.key = GenerationError::TokenSizeOutOfRange,
                        .text = texts::ERROR_TOKEN_SIZE_OUT_OF_RANGE},
    GenerationErrorText{.key = GenerationError::RandomSourceUnavailable,
                        .text = texts::ERROR_RANDOM_SOURCE_UNAVAILABLE},
};
// Compile-time check of the table against GenerationError up to its last value,
// RandomSourceUnavailable.
static_assert(rows_cover(GENERATION_ERROR_TEXTS, GenerationError::RandomSourceUnavailable));

// The message of a generation error in the current language.
std::string_view generation_error_message(GenerationError error) {
  return localized(row_for(GENERATION_ERROR_TEXTS, error).text);
}

}  // namespace

void create_secret(App& app) {
  // Cleared on both paths, so the result shown, or its absence, matches the parameters. For
  // example, with hidden_enabled on, shell_filter off and the setting at 6, hidden_count becomes
  // 6; with shell_filter on, it becomes 0.
  app.params_changed = false;
  // Written for every kind, before the dispatch, and kept in the record.
  app.password_options.hidden_count =
      app.hidden_enabled && !app.password_options.shell_filter ? app.hidden_count_setting : 0;

  std::expected<GeneratedSecret, GenerationError> generated = generate_selected(app);
  if (!generated) {
    // A failure leaves no current result or escaped form to copy or show; the history keeps its
    // entries.
    generator::release_generated_secret(app.current_result);
    generator::wipe_secret_text(app.escaped_value);
    set_status(app, generation_error_message(generated.error()), true);
    return;
  }

  // The new escaped form is built before the old one is wiped and then moved over it.
  generator::SecretText escaped = escaped_form(generated->text.view());
  generator::wipe_secret_text(app.escaped_value);
  app.escaped_value = std::move(escaped);

  // The text moves with the record; it is never copied.
  generator::SecretRef result = generator::make_shared_secret(std::move(*generated));
  // The history holds a second reference to the same record that becomes the current result.
  app.session_history.push_front(generator::share_generated_secret(result));
  // With the limit of 80, a push that makes 81 entries releases and drops the single oldest one.
  while (app.session_history.size() > HISTORY_LIMIT) {
    generator::release_generated_secret(app.session_history.back());
    app.session_history.pop_back();
  }
  app.current_result = std::move(result);  // releases the previous current result
  ++app.created_count;
  set_status(app, localized(texts::CREATED), false);
}

void copy_current(App& app, toolkit::RepaintRequests& repaints) {
  // Checked before the result, so a stale result is never copied. With no result and unchanged
  // parameters, nothing happens and the status line stays as it was.
  if (app.params_changed) {
    set_status(app, localized(texts::COPY_REFUSED_PARAMS_CHANGED), false);
    return;
  }
  if (!app.current_result) {
    return;
  }
  show_copy_result(
      app, repaints,
      clipboard::copy_to_clipboard(app.services.clipboard, app.services.clock, app.clipboard_guard,
                                   app.current_result->text.view()));
}

void show_copy_result(App& app, toolkit::RepaintRequests& repaints,
                      clipboard::CopyOutcome outcome) {
  // Every other outcome is reported as copied and gets the repaint for the clear.
  if (outcome == clipboard::CopyOutcome::ClipboardUnavailable) {
    set_status(app, localized(texts::CLIPBOARD_UNAVAILABLE), true);
    return;
  }
  set_status(app, localized(texts::COPIED), false);
  // Brings the frame of the first clear attempt, due that long after the copy.
  repaints.request_repaint_after(clipboard::AUTO_CLEAR_DELAY);
}

}  // namespace voran::ui
