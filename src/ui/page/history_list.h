// The body of the session history section: a header with Clear, then one framed row per result,
// newest first, each with its kind, its value (or a mask of shade characters) cut to one line, a
// summary tooltip and a Copy button. A click changes nothing in the App record: it only becomes
// the list's one HistoryAction of the frame, which the page carries out and releases.
#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

#include "generator/shared_secret.h"
#include "toolkit/style_ref.h"
#include "toolkit/ui.h"
#include "ui/app.h"

namespace voran::ui {

struct NoAction {};
struct ClearHistory {};
// A holder of its result in its own right, from the click until the page has copied it.
struct CopyEntry {
  generator::SecretRef entry;
};
using HistoryAction = std::variant<NoAction, ClearHistory, CopyEntry>;

inline constexpr std::string_view HISTORY_SCROLL_ID = "history";
inline constexpr float HISTORY_HEADER_TEXT_SIZE = 10.0f;
inline constexpr float HISTORY_EMPTY_TEXT_SIZE = 10.5f;
inline constexpr float HISTORY_KIND_TEXT_SIZE = 10.0f;
inline constexpr float HISTORY_VALUE_TEXT_SIZE = 12.0f;
// Room the header leaves for Clear, and a row for Copy.
inline constexpr float HISTORY_HEADER_BUTTON_ROOM = 76.0f;
inline constexpr float HISTORY_COPY_WIDTH = 84.0f;
inline constexpr float HISTORY_BOX_HEIGHT = 20.0f;
inline constexpr float HISTORY_MIN_BOX_WIDTH = 20.0f;
inline constexpr float HISTORY_MIN_HEIGHT = 24.0f;
inline constexpr float HISTORY_MAX_HEIGHT = 160.0f;
// Between the list and the bottom of the first screenful, besides one item spacing.
inline constexpr float HISTORY_BOTTOM_GAP = 2.0f;
inline constexpr float HISTORY_ROW_MARGIN_X = 6.0f;
// A masked row shows no length above this.
inline constexpr std::uint64_t HISTORY_MASK_MAX_LENGTH = 48;

// The body of the section "activity"; the caller carries out and releases what it returns.
HistoryAction history_list_ui(const App& app, float view_bottom, toolkit::Ui& ui);
void history_header_ui(const App& app, HistoryAction& pending, toolkit::Ui& row);
void history_entries_ui(toolkit::StyleRef saved_style, const App& app, HistoryAction& pending,
                        toolkit::Ui& content);

// Gives up the entry of a CopyEntry; nothing for the other two.
void release_history_action(HistoryAction& action);

// The list's height: the rest of the first screenful below `cursor_y`, within 24 to 160 points.
float history_max_height(float view_bottom, float cursor_y, float spacing_y);

}  // namespace voran::ui
