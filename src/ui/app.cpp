/*
 * Replaces the status line and tears down the application record at the end of the run.
 */
#include "ui/app.h"

#include "clipboard/clear_schedule.h"

namespace voran::ui {

void set_status(App& app, std::string_view text, bool is_error) {
  app.status.assign(text);
  app.status_is_error = is_error;
}

void destroy_app(App& app) {
  generator::release_generated_secret(app.current_result);
  generator::wipe_secret_text(app.escaped_value);
  for (generator::SecretRef& entry : app.session_history) {
    generator::release_generated_secret(entry);
  }
  // Swapping with an empty deque frees its storage, not just its entries.
  std::deque<generator::SecretRef>().swap(app.session_history);
  clipboard::clear_at_exit(app.services.clipboard, app.clipboard_guard);
  // As with the history, the swap frees the status text's storage.
  std::string().swap(app.status);
}

}  // namespace voran::ui
