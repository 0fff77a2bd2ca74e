#include "toolkit/text_layout.h"

#include <cfloat>

#include <imgui.h>
#include <imgui_internal.h>

#include "toolkit/context.h"

namespace voran::toolkit {

namespace {

float text_width(ImFont* font, float size, std::string_view text) {
  return font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
}

// The byte length of the longest prefix of `text` no wider than `width`, whole characters only.
std::size_t fitting_prefix(ImFont* font, float size, std::string_view text, float width) {
  std::size_t fitting = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    unsigned int character = 0;
    const int length = ImTextCharFromUtf8(&character, text.data() + at, text.data() + text.size());
    const std::size_t next = at + static_cast<std::size_t>(std::max(length, 1));
    if (text_width(font, size, text.substr(0, next)) > width) {
      break;
    }
    fitting = next;
    at = next;
  }
  return fitting;
}

struct ResolvedRun {
  const TextRun* run;
  ImFont* font;
};

void place_row(Galley& galley, std::vector<PlacedText> row, float& y) {
  float height = 0.0f;
  float width = 0.0f;
  for (const PlacedText& piece : row) {
    height = std::max(height, piece.extent.y);
    width += piece.extent.x;
  }
  for (PlacedText& piece : row) {
    // Runs of different sizes share their bottom edge.
    piece.position.y = y + height - piece.extent.y;
    galley.pieces.push_back(std::move(piece));
  }
  galley.size.x = std::max(galley.size.x, width);
  y += height;
  galley.size.y = y;
}

PlacedText piece_of(const ResolvedRun& run, std::string text, float x) {
  const float size = run.run->font.size;
  const float width = text_width(run.font, size, text);
  return {std::move(text), run.font, size, run.run->color, {x, 0.0f}, {width, size}};
}

// Several runs on one row, cut with the ellipsis when `max_width` is exceeded.
void layout_one_row(Galley& galley, const std::vector<ResolvedRun>& runs,
                    std::optional<float> max_width) {
  float total = 0.0f;
  for (const ResolvedRun& run : runs) {
    total += text_width(run.font, run.run->font.size, run.run->text);
  }
  std::vector<PlacedText> row;
  float x = 0.0f;
  if (!max_width || total <= *max_width) {
    for (const ResolvedRun& run : runs) {
      row.push_back(piece_of(run, run.run->text, x));
      x += row.back().extent.x;
    }
  } else {
    galley.elided = true;
    for (const ResolvedRun& run : runs) {
      const float size = run.run->font.size;
      const float ellipsis = text_width(run.font, size, ELLIPSIS);
      const float whole = text_width(run.font, size, run.run->text);
      if (x + whole + ellipsis <= *max_width) {
        row.push_back(piece_of(run, run.run->text, x));
        x += whole;
        continue;
      }
      const std::size_t keep =
          fitting_prefix(run.font, size, run.run->text, std::max(*max_width - x - ellipsis, 0.0f));
      row.push_back(piece_of(run, run.run->text.substr(0, keep) + std::string{ELLIPSIS}, x));
      break;
    }
  }
  float y = 0.0f;
  place_row(galley, std::move(row), y);
}

// One run, each line feed a new row, wrapped at `wrap_width` when given.
void layout_wrapped(Galley& galley, const ResolvedRun& run, std::optional<float> wrap_width) {
  const std::string& text = run.run->text;
  const float size = run.run->font.size;
  const float scale = size / run.font->FontSize;
  float y = 0.0f;
  std::size_t line_start = 0;
  do {
    std::size_t line_end = text.find('\n', line_start);
    if (line_end == std::string::npos) {
      line_end = text.size();
    }
    const char* begin = text.data() + line_start;
    const char* const end = text.data() + line_end;
    do {
      const char* row_end = end;
      if (wrap_width && *wrap_width > 0.0f) {
        row_end = run.font->CalcWordWrapPositionA(scale, begin, end, *wrap_width);
        if (row_end == begin) {
          // Not even one character fits: take one anyway so the text still advances.
          unsigned int character = 0;
          row_end = begin + std::max(ImTextCharFromUtf8(&character, begin, end), 1);
        }
      }
      std::vector<PlacedText> row;
      std::string_view piece{begin, static_cast<std::size_t>(row_end - begin)};
      while (!piece.empty() && piece.back() == ' ') {
        piece.remove_suffix(1);
      }
      row.push_back(piece_of(run, std::string{piece}, 0.0f));
      place_row(galley, std::move(row), y);
      begin = row_end;
      // The blanks where a row was broken start no row of their own.
      while (begin < end && *begin == ' ') {
        ++begin;
      }
    } while (begin < end);
    line_start = line_end + 1;
  } while (line_start <= text.size());
}

}  // namespace

Galley layout_text(Context& context, const LayoutJob& job) {
  Galley galley;
  std::vector<ResolvedRun> runs;
  for (const TextRun& run : job.runs) {
    runs.push_back({&run, context.font(run.font)});
    galley.text += run.text;
  }
  if (runs.empty()) {
    return galley;
  }
  if (job.elide || runs.size() > 1) {
    layout_one_row(galley, runs, job.elide ? job.wrap_width : std::nullopt);
  } else {
    layout_wrapped(galley, runs.front(), job.wrap_width);
  }
  return galley;
}

}  // namespace voran::toolkit
