/*
 * Paints the masked value as a grid of squares whose shades depend only on the cell index, the
 * frame time and the settling progress. A change in created_count against reveal_seen_count marks
 * a new result and restarts a smoothstep settling from the current frame time. While it runs,
 * cells flicker between noise levels and accent flashes, with a repaint every 16 ms. After that,
 * each cell shows its fixed settled level. Every position is snapped to device pixels.
 */
#include "ui/page/noise_mask.h"

#include <cmath>
#include <limits>

#include "toolkit/widgets.h"
#include "ui/language.h"
#include "ui/style/palette.h"
#include "ui/texts.h"

namespace voran::ui {

namespace {

// To the nearest device pixel, halves away from zero.
float snapped(float points, float pixels_per_point) {
  // Example: at 1.5 pixels per point, 3.3 points is 4.95 pixels, rounded to 5, which is 3.333
  // points.
  return std::round(points * pixels_per_point) / pixels_per_point;
}

struct Shades {
  std::array<toolkit::Color32, MASK_SHADES.size()> levels;
  toolkit::Color32 accent;

  toolkit::Color32 of(std::uint64_t level) const {
    // Any level past the four opacities, such as noise level 4, takes the accent.
    return level < levels.size() ? levels[level] : accent;
  }
};

Shades shades(const toolkit::Visuals& visuals, bool dark_theme) {
  Shades table{};
  const toolkit::Color32 text = toolkit::text_color(visuals);
  for (std::size_t level = 0; level < MASK_SHADES.size(); ++level) {
    table.levels[level] = text.gamma_multiply(MASK_SHADES[level]);
  }
  table.accent = accent(dark_theme).gamma_multiply(MASK_ACCENT_SHADE);
  return table;
}

}  // namespace

std::uint64_t saturating_count(double value) {
  // The negated comparison also sends NaN to 0, which a plain value <= 0 test would let through.
  if (!(value > 0.0)) {
    return 0;
  }
  // 2^64 is exactly representable; every double below it converts without overflow.
  constexpr double LIMIT = 18446744073709551616.0;
  if (value >= LIMIT) {
    return std::numeric_limits<std::uint64_t>::max();
  }
  return static_cast<std::uint64_t>(value);
}

void noise_mask_ui(App& app, toolkit::Ui& ui) {
  toolkit::Context& context = ui.ctx();
  const double now = context.frame_time();
  if (app.created_count != app.reveal_seen_count) {
    app.reveal_seen_count = app.created_count;
    app.reveal_started_at = now;
  }
  const double start = app.reveal_started_at;
  const double progress = std::clamp((now - start) / REVEAL_DURATION, 0.0, 1.0);
  const auto t = static_cast<float>(progress);
  // Smoothstep 3t² − 2t³. It is 0.5 at t = 0.5, with zero slope at both ends.
  const float ease = (3.0f - 2.0f * t) * t * t;
  const bool running = t < 1.0f;

  const Shades table = shades(ui.visuals(), app.dark_theme);
  const float ppp = context.pixels_per_point();
  const float width = ui.available_width();
  // n squares need 6n − 1 points, since the last needs no gap. Example: width 59 gives floor(60 /
  // 6) = 10 columns, the last ending at 59.
  const std::uint64_t fitting = saturating_count(std::floor((width + 1.0f) / MASK_PITCH));
  const std::uint64_t visible = app.current_result->visible_length;
  const std::uint64_t columns =
      visible == 0 ? 1 : std::min(visible, std::max<std::uint64_t>(1, fitting));

  toolkit::Response area = ui.allocate_response({width, MASK_ROW_HEIGHT}, toolkit::Sense::hover());
  area.on_hover_text(localized(texts::MASK_HOVER));
  const toolkit::Rect rect = area.rect;
  const float x0 = snapped(rect.min.x, ppp);
  const float y0 = snapped((rect.min.y + rect.max.y) / 2.0f - MASK_VERTICAL_OFFSET, ppp);
  const std::uint64_t frame_tick = saturating_count(now * MASK_FLICKER_RATE);
  const std::uint64_t tick_mix = frame_tick * MASK_TICK_MULTIPLIER;

  const toolkit::Painter& painter = ui.painter();
  for (std::uint64_t row = 0; row < MASK_ROWS; ++row) {
    const float top = snapped(static_cast<float>(row) * MASK_PITCH + y0, ppp);
    for (std::uint64_t column = 0; column < columns; ++column) {
      // Cells are numbered column by column, so a column's three cells are consecutive.
      const std::uint64_t cell = column * MASK_ROWS + row;
      const std::uint64_t base = settled_level(cell);
      toolkit::Color32 colour = table.of(base);
      if (running) {
        // About one cell in sixteen flashes the accent on each of the 30 ticks per second.
        if ((mix64(cell ^ frame_tick) & 15u) == 0) {
          colour = table.accent;
        } else {
          const auto noise = static_cast<float>(mix64(cell ^ tick_mix) % 5u);
          // Noise dominates early and the settled level by the end. Example: base 3 and noise 0 at
          // ease 0.5 round 1.5 to level 2.
          const float blended = std::round(static_cast<float>(base) * ease + noise * (1.0f - ease));
          colour = table.of(static_cast<std::uint64_t>(std::clamp(blended, 0.0f, 255.0f)));
        }
      }
      const float left = snapped(static_cast<float>(column) * MASK_PITCH + x0, ppp);
      painter.rect_filled({{left, top}, {left + MASK_SQUARE, top + MASK_SQUARE}}, {}, colour);
    }
  }
  if (running) {
    context.request_repaint_after(MASK_REPAINT_DELAY);
  }
}

}  // namespace voran::ui
