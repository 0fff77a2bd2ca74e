#include "generator/password.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "generator/character_sets.h"
#include "generator/random_below.h"
#include "generator/zero_width_chars.h"

namespace voran::generator {
namespace {

using Outcome = std::expected<void, GenerationError>;
// Places in the drawn characters, such as where the zero-width characters go.
using PlaceBuffer = SecretBuffer<std::uint64_t>;

std::expected<void, GenerationError> validate(const PasswordOptions& options) {
  if (options.length < MIN_PASSWORD_LENGTH || options.length > MAX_PASSWORD_LENGTH) {
    return std::unexpected(GenerationError::LengthOutOfRange);
  }
  if (options.min_digits > options.length) {
    return std::unexpected(GenerationError::MinDigitsExceedLength);
  }
  if (options.hidden_count > MAX_HIDDEN_COUNT) {
    return std::unexpected(GenerationError::HiddenOutOfRange);
  }
  return {};
}

// Appends `count` elements of `set`, each at a fresh random index.
Outcome draw_from(platform::RandomSource& source, std::span<const char32_t> set,
                  std::uint64_t count, CharBuffer& drawn) {
  for (std::uint64_t i = 0; i < count; ++i) {
    const auto index = random_below(source, set.size());
    if (!index) {
      return std::unexpected(index.error());
    }
    drawn.push_back(set[*index]);
  }
  return {};
}

// Fisher-Yates from the end: for i from size − 1 down to 1, swap i with j = random_below(i + 1).
template <class T>
Outcome shuffle(platform::RandomSource& source, std::span<T> items) {
  for (std::size_t i = items.size(); i-- > 1;) {
    const auto j = random_below(source, i + 1);
    if (!j) {
      return std::unexpected(j.error());
    }
    std::swap(items[i], items[*j]);
  }
  return {};
}

double log2_of(std::size_t n) {
  return std::log2(static_cast<double>(n));
}

// Positions after which a zero-width character may follow: first + 1 to last − 1, where first
// and last are the first and the last letter or digit (0 when there is none). Once shuffled they
// say where the hidden characters go, so they are secret too.
PlaceBuffer zero_width_candidates(std::span<const char32_t> drawn) {
  std::uint64_t first = 0;
  std::uint64_t last = 0;
  bool seen = false;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    if (is_anchor_char(drawn[i])) {
      if (!seen) {
        first = i;
        seen = true;
      }
      last = i;
    }
  }
  PlaceBuffer candidates;
  if (last > first + 1) {
    candidates = PlaceBuffer::with_capacity(last - first - 1);
    for (std::uint64_t p = first + 1; p < last; ++p) {
      candidates.push_back(p);
    }
  }
  return candidates;
}

// Writes the drawn characters, each kept position followed by one random zero-width character.
Outcome write_text(platform::RandomSource& source, const CharBuffer& drawn,
                   std::span<const std::uint64_t> kept, SecretText& text) {
  std::size_t next_kept = 0;
  for (std::size_t m = 0; m < drawn.size(); ++m) {
    // Every drawn character is ASCII.
    text.push_back(static_cast<char>(drawn[m]));
    if (next_kept < kept.size() && kept[next_kept] == m) {
      ++next_kept;
      const auto which = random_below(source, ZERO_WIDTH_CHARS.size());
      if (!which) {
        return std::unexpected(which.error());
      }
      const std::string_view utf8 = ZERO_WIDTH_CHARS[*which].utf8;
      text.append(std::span<const char>(utf8.data(), utf8.size()));
    }
  }
  return {};
}

}  // namespace

std::expected<GeneratedSecret, GenerationError> generate_password(platform::RandomSource& source,
                                                                  const PasswordOptions& options,
                                                                  bool pin) {
  if (const auto valid = validate(options); !valid) {
    return std::unexpected(valid.error());
  }

  // Locals are declared so that leaving early releases them in the clean-up order: the partial
  // text, the candidates and the drawn characters (all three wiped), then the alphabet, the
  // special set and the digit set.
  const CharacterSets sets = build_character_sets(options);
  CharBuffer drawn = CharBuffer::with_capacity(options.length);

  const std::uint64_t n_digits = pin ? options.length : options.min_digits;
  if (const auto r = draw_from(source, sets.digits, n_digits, drawn); !r) {
    return std::unexpected(r.error());
  }

  std::uint64_t forced = 0;
  if (options.specials && !pin && drawn.size() < options.length) {
    if (const auto r = draw_from(source, sets.specials, 1, drawn); !r) {
      return std::unexpected(r.error());
    }
    forced = 1;
  }

  const std::uint64_t rest = options.length - drawn.size();
  if (const auto r = draw_from(source, sets.alphabet, rest, drawn); !r) {
    return std::unexpected(r.error());
  }

  // Counted before the shuffle, in this order of evaluation; zero-width characters add nothing.
  const double a = static_cast<double>(n_digits) * log2_of(sets.digits.size());
  const double b = a + (forced == 1 ? log2_of(sets.specials.size()) : 0.0);
  const double c = static_cast<double>(rest) * log2_of(sets.alphabet.size());
  const double entropy_bits = c + b;

  if (const auto r = shuffle(source, drawn.items()); !r) {
    return std::unexpected(r.error());
  }

  PlaceBuffer candidates;
  std::span<std::uint64_t> kept;
  if (options.hidden_count > 0 && !pin && !options.shell_filter) {
    candidates = zero_width_candidates(drawn.items());
    if (const auto r = shuffle(source, candidates.items()); !r) {
      return std::unexpected(r.error());
    }
    kept = candidates.items().first(
        static_cast<std::size_t>(std::min<std::uint64_t>(options.hidden_count, candidates.size())));
    std::ranges::sort(kept);
  }
  const std::uint64_t h = kept.size();

  SecretText text = SecretText::with_capacity(options.length + ZERO_WIDTH_UTF8_BYTES * h);
  if (const auto r = write_text(source, drawn, kept, text); !r) {
    return std::unexpected(r.error());
  }

  return GeneratedSecret{
      .unit = SecretUnit::characters(),
      .visible_length = options.length,
      .hidden_inserted = h,
      .entropy_bits = entropy_bits,
      .kind = pin ? SecretKind::Pin : SecretKind::Password,
      .text = std::move(text),
  };
}

}  // namespace voran::generator
