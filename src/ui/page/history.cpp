/*
 * Draws the collapsible session history section, titled with its entry count, and carries out in
 * the same frame the one action its list returns. A Clear releases every stored result and empties
 * the list. A Copy sends the entry's text to the clipboard under the clipboard guard, then gives
 * up the share the click took.
 */
#include "ui/page/history.h"

#include <string>
#include <variant>

#include "clipboard/copy.h"
#include "toolkit/collapsing.h"
#include "ui/actions.h"
#include "ui/language.h"
#include "ui/page/history_list.h"
#include "ui/text_template.h"
#include "ui/texts.h"

namespace voran::ui {

namespace {

constexpr std::string_view HISTORY_SECTION_ID = "activity";

// Each entry's hold is given up before the vector is emptied.
void clear_history(App& app) {
  for (generator::SecretRef& entry : app.session_history) {
    generator::release_generated_secret(entry);
  }
  app.session_history.clear();
  set_status(app, localized(texts::HISTORY_CLEARED), false);
}

// Unlike the page's Copy, a history copy is not refused while the parameters changed: the entry
// says what it is whatever the settings are now.
void copy_entry(App& app, toolkit::RepaintRequests& repaints, CopyEntry& copy) {
  show_copy_result(app, repaints,
                   clipboard::copy_to_clipboard(app.services.clipboard, app.services.clock,
                                                app.clipboard_guard, copy.entry->text.view()));
  // The CopyEntry has held its own share since the click. It is given up once the copy is
  // attempted, whatever result show_copy_result reports.
  generator::release_generated_secret(copy.entry);
}

}  // namespace

void history_section_ui(App& app, float view_bottom, toolkit::Ui& ui) {
  const std::string title =
      fill_count(localized(texts::HISTORY_SECTION), app.session_history.size());
  auto section = toolkit::show(
      ui,
      toolkit::CollapsingHeader{.title = toolkit::RichText{title}, .id_source = HISTORY_SECTION_ID},
      [&](toolkit::Ui& body) { return history_list_ui(app, view_bottom, body); });
  // A collapsed header draws no body, so the list can have asked for nothing this frame.
  if (!section.body) {
    return;
  }
  HistoryAction& action = *section.body;
  if (std::holds_alternative<ClearHistory>(action)) {
    clear_history(app);
  } else if (CopyEntry* copy = std::get_if<CopyEntry>(&action)) {
    copy_entry(app, ui.ctx(), *copy);
  }
}

}  // namespace voran::ui
