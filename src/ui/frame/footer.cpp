/*
 * Draws the footer: a status line coloured by its error flag, then a row with the version line on
 * the left and the channel link on the right. The status string and flag come by reference from
 * the caller, so a click on the link rewrites them during the same frame, after the status label
 * has already been drawn.
 */
#include "ui/frame/footer.h"

#include "toolkit/widgets.h"
#include "ui/frame/channel.h"
#include "ui/style/font_roles.h"
#include "ui/style/palette.h"
#include "ui/texts.h"
#include "ui/version.h"

namespace voran::ui {

namespace {

// "voran 0.1.2 / tamsik prod."
std::string version_line() {
  std::string line{texts::VERSION_LINE_BEFORE};
  line += APP_VERSION;
  line += texts::VERSION_LINE_AFTER;
  return line;
}

// A frameless button drawn as a link in the theme's accent; a click hands the status, the flag and
// the desktop to open_channel.
void channel_link_ui(bool dark_theme, std::string& status, bool& status_is_error,
                     platform::DesktopApi& desktop, toolkit::Ui& ui) {
  toolkit::Response link =
      toolkit::add(ui, toolkit::Button{.caption = toolkit::RichText{CHANNEL_ADDRESS}
                                                      .with_size(LINK_TEXT_SIZE)
                                                      .with_family(family(FAMILY_BUTTON))
                                                      .with_color(accent(dark_theme)),
                                       .id = "channel",
                                       .frame = false});
  link.on_hover_text(localized(texts::CHANNEL_TOOLTIP));
  if (link.hovered) {
    // The pointing hand is set only while hovered, so the cursor reverts once the pointer leaves
    // the link.
    ui.ctx().set_cursor(toolkit::CursorIcon::PointingHand);
  }
  if (link.clicked) {
    open_channel(status, status_is_error, desktop);
  }
}

void footer_row_ui(bool dark_theme, std::string& status, bool& status_is_error,
                   platform::DesktopApi& desktop, toolkit::Ui& ui) {
  toolkit::label(ui, toolkit::RichText{version_line()}.with_size(VERSION_TEXT_SIZE).as_weak())
      .on_hover_text(localized(texts::VERSION_TOOLTIP));
  // The right-to-left layout puts the link at the row's right end, whatever width the version line
  // takes.
  ui.with_layout(toolkit::Layout::right_to_left(toolkit::Align::Center), [&](toolkit::Ui& right) {
    channel_link_ui(dark_theme, status, status_is_error, desktop, right);
  });
}

}  // namespace

void footer_ui(bool dark_theme, std::string& status, bool& status_is_error,
               platform::DesktopApi& desktop, toolkit::Ui& ui) {
  // The error colour is read from the current visuals, so it follows the theme in force as the
  // footer is drawn.
  const toolkit::Color32 colour =
      status_is_error ? ui.visuals().error_fg_color : toolkit::text_color(ui.visuals());
  // One line cut to the panel's width; hovering it shows the whole line, cut or not.
  toolkit::Response line = toolkit::add(
      ui, toolkit::Label{
              .text = toolkit::RichText{status}.with_size(STATUS_TEXT_SIZE).with_color(colour),
              .wrap = toolkit::TextWrap::Truncate,
              .hover_full_text = false});
  line.on_hover_text(status);
  ui.horizontal(
      [&](toolkit::Ui& row) { footer_row_ui(dark_theme, status, status_is_error, desktop, row); });
}

}  // namespace voran::ui
