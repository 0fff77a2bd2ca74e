/*
 * Fills a FontDefinitions by name: each embedded font's bytes go into font_data under its default
 * name, and each family lists those names in order, so a family can only name fonts registered
 * just above.
 */
#include "toolkit/fonts.h"

#include "assets/emoji_font.h"
#include "assets/icon_font.h"
#include "assets/monospace_font.h"
#include "assets/proportional_font.h"

namespace voran::toolkit {

FontDefinitions default_font_definitions() {
  const std::string monospace{DEFAULT_MONOSPACE_FONT};
  const std::string proportional{DEFAULT_PROPORTIONAL_FONT};
  const std::string emoji{DEFAULT_EMOJI_FONT};
  const std::string icons{DEFAULT_ICON_FONT};
  FontDefinitions definitions;
  // Each entry sets only the bytes; face index 0, scale 1 and no vertical offset stay at their
  // defaults.
  definitions.font_data[monospace] = {.bytes = assets::MONOSPACE_FONT};
  definitions.font_data[proportional] = {.bytes = assets::PROPORTIONAL_FONT};
  definitions.font_data[emoji] = {.bytes = assets::EMOJI_FONT};
  definitions.font_data[icons] = {.bytes = assets::ICON_FONT};
  definitions.families[FontFamily::proportional()] = {proportional, emoji, icons};
  definitions.families[FontFamily::monospace()] = {monospace, proportional, emoji, icons};
  return definitions;
}

}  // namespace voran::toolkit
