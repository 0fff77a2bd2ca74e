#include "toolkit/text_layout.h"

#include <string>

#include <imgui.h>
#include <imgui_internal.h>

#include "toolkit/context.h"

namespace voran::toolkit {

namespace {

// One character of UTF-8 at `at`: its code point and byte length. Malformed input ends the text,
// as ImGui's own measuring does.
struct Character {
  unsigned int code = 0;
  std::size_t length = 0;
};

Character character_at(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) {
    return {lead, 1};
  }
  unsigned int code = 0;
  const int length = ImTextCharFromUtf8(&code, text.data() + at, text.data() + text.size());
  return {code, static_cast<std::size_t>(std::max(length, 1))};
}

// The advance of one character, exactly as ImGui measures and draws it.
float advance(const ImFont* font, float scale, unsigned int code) {
  if (code < 32 && (code == '\n' || code == '\r')) {
    return 0.0f;
  }
  const float unscaled = static_cast<int>(code) < font->IndexAdvanceX.Size
                             ? font->IndexAdvanceX.Data[code]
                             : font->FallbackAdvanceX;
  return unscaled * scale;
}

struct ResolvedRun {
  const TextRun* run;
  ImFont* font;
  // From the run's size in points to the baked font's pixels.
  float scale;
};

float measure(const ResolvedRun& run, std::string_view text) {
  float width = 0.0f;
  for (std::size_t at = 0; at < text.size();) {
    const Character c = character_at(text, at);
    if (c.code == 0) {
      break;
    }
    width += advance(run.font, run.scale, c.code);
    at += c.length;
  }
  return width;
}

PlacedText piece_of(const ResolvedRun& run, std::string_view text, float x, float width) {
  const float size = run.run->font.size;
  return {text, run.font, size, run.run->color, {x, 0.0f}, {width, size}};
}

class RowBuilder {
 public:
  explicit RowBuilder(Galley& galley) : galley_(galley) {}

  void add(PlacedText piece) {
    width_ = std::max(width_, piece.position.x + piece.extent.x);
    height_ = std::max(height_, piece.extent.y);
    galley_.pieces.push_back(piece);
  }

  // Runs of different sizes share their bottom edge.
  void end_row() {
    for (std::size_t index = row_start_; index < galley_.pieces.size(); ++index) {
      PlacedText& piece = galley_.pieces[index];
      piece.position.y = y_ + height_ - piece.extent.y;
    }
    galley_.size.x = std::max(galley_.size.x, width_);
    y_ += height_;
    galley_.size.y = y_;
    row_start_ = galley_.pieces.size();
    width_ = 0.0f;
    height_ = 0.0f;
  }

  // An empty row (a line feed at a line's start) is as tall as the text around it.
  void empty_row(float height) { height_ = std::max(height_, height); }

 private:
  Galley& galley_;
  std::size_t row_start_ = 0;
  float width_ = 0.0f;
  float height_ = 0.0f;
  float y_ = 0.0f;
};

// The runs on one row, cut with the ellipsis when wider than `max_width`. One walk over the text
// that is shown (and one character more), however long the runs are.
void layout_one_row(Galley& galley, const std::vector<ResolvedRun>& runs, float max_width) {
  struct Cut {
    std::size_t run = 0;
    std::size_t bytes = 0;
    float x = 0.0f;
  };
  std::optional<Cut> cut;
  std::vector<float> widths(runs.size(), 0.0f);
  float x = 0.0f;
  bool overflow = false;
  for (std::size_t r = 0; r < runs.size() && !overflow; ++r) {
    const ResolvedRun& run = runs[r];
    const std::string_view text = run.run->text;
    const float ellipsis = measure(run, ELLIPSIS);
    if (x + ellipsis <= max_width) {
      cut = Cut{r, 0, x};
    }
    for (std::size_t at = 0; at < text.size();) {
      const Character c = character_at(text, at);
      if (c.code == 0) {
        break;
      }
      const float w = advance(run.font, run.scale, c.code);
      if (x + w > max_width) {
        overflow = true;
        break;
      }
      x += w;
      widths[r] += w;
      at += c.length;
      if (x + ellipsis <= max_width) {
        cut = Cut{r, at, x};
      }
    }
  }
  RowBuilder row{galley};
  float placed = 0.0f;
  if (!overflow) {
    for (std::size_t r = 0; r < runs.size(); ++r) {
      row.add(piece_of(runs[r], runs[r].run->text, placed, widths[r]));
      placed += widths[r];
    }
    row.end_row();
    return;
  }
  galley.elided = true;
  const Cut at = cut.value_or(Cut{});
  for (std::size_t r = 0; r < at.run; ++r) {
    row.add(piece_of(runs[r], runs[r].run->text, placed, widths[r]));
    placed += widths[r];
  }
  const ResolvedRun& last = runs[at.run];
  if (at.bytes > 0) {
    const std::string_view prefix = last.run->text.substr(0, at.bytes);
    row.add(piece_of(last, prefix, placed, at.x - placed));
  }
  row.add(piece_of(last, ELLIPSIS, at.x, measure(last, ELLIPSIS)));
  row.end_row();
}

// Every run in order, each line feed starting a new row, wrapped at `wrap_width` when given (a
// run that starts in the middle of a row continues in what is left of it).
void layout_wrapped(Galley& galley, const std::vector<ResolvedRun>& runs,
                    std::optional<float> wrap_width) {
  RowBuilder row{galley};
  const bool wrapping = wrap_width && *wrap_width > 0.0f;
  float x = 0.0f;
  bool row_has_text = false;
  for (const ResolvedRun& run : runs) {
    const std::string_view text = run.run->text;
    const float size = run.run->font.size;
    std::size_t line_start = 0;
    while (true) {
      std::size_t line_end = text.find('\n', line_start);
      const bool feed = line_end != std::string_view::npos;
      if (!feed) {
        line_end = text.size();
      }
      const char* begin = text.data() + line_start;
      const char* const end = text.data() + line_end;
      while (begin < end) {
        const char* row_end = end;
        if (wrapping) {
          row_end = run.font->CalcWordWrapPositionA(run.scale, begin, end, *wrap_width - x);
          if (row_end == begin) {
            if (row_has_text) {
              // Nothing more fits on this row: the run goes on in the next.
              row.end_row();
              x = 0.0f;
              row_has_text = false;
              continue;
            }
            // Not even one character fits: take one anyway so the text still advances.
            row_end =
                begin + character_at({begin, static_cast<std::size_t>(end - begin)}, 0).length;
          }
        }
        std::string_view piece{begin, static_cast<std::size_t>(row_end - begin)};
        while (!piece.empty() && piece.back() == ' ' && row_end != end) {
          piece.remove_suffix(1);
        }
        const float width = measure(run, piece);
        row.add(piece_of(run, piece, x, width));
        x += width;
        row_has_text = true;
        begin = row_end;
        if (begin < end) {
          // Wrapped: the blanks where the row was broken start no row of their own.
          row.end_row();
          x = 0.0f;
          row_has_text = false;
          while (begin < end && *begin == ' ') {
            ++begin;
          }
        }
      }
      if (!feed) {
        break;
      }
      row.empty_row(size);
      row.end_row();
      x = 0.0f;
      row_has_text = false;
      line_start = line_end + 1;
    }
  }
  if (row_has_text || galley.pieces.empty()) {
    if (!row_has_text && !runs.empty()) {
      row.empty_row(runs.back().run->font.size);
    }
    row.end_row();
  }
}

}  // namespace

Galley layout_text(Context& context, const LayoutJob& job) {
  Galley galley;
  std::vector<ResolvedRun> runs;
  runs.reserve(job.runs.size());
  for (const TextRun& run : job.runs) {
    ImFont* font = context.font(run.font);
    runs.push_back({&run, font, run.font.size / font->FontSize});
  }
  if (runs.empty()) {
    return galley;
  }
  if (job.elide && job.wrap_width) {
    layout_one_row(galley, runs, *job.wrap_width);
  } else {
    layout_wrapped(galley, runs, job.wrap_width);
  }
  return galley;
}

std::string shown_text(const Galley& galley) {
  std::string text;
  for (const PlacedText& piece : galley.pieces) {
    text += piece.text;
  }
  return text;
}

}  // namespace voran::toolkit
