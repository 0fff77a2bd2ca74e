#!/usr/bin/env bash
# Makes the committed fallback fonts from Debian's DejaVu fonts (fonts-dejavu-core): subsets of the
# characters the interface can need, without hinting (the baked atlas never uses it). Run by hand
# when the character ranges change; the build only embeds the results. Needs Debian's
# python3-fonttools (its pyftsubset, run as a module).
set -euo pipefail
cd "$(dirname "$0")"

dejavu=/usr/share/fonts/truetype/dejavu
text_ranges=(
  U+0020-007E # Basic Latin
  U+00A0-00FF # Latin-1 Supplement
  U+0400-04FF # Cyrillic
  U+2000-206F # General Punctuation
  U+2190-21FF # Arrows
  U+2200-22FF # Mathematical Operators
  U+2500-257F # Box Drawing
  U+2580-259F # Block Elements
  U+25A0-25FF # Geometric Shapes
)
emoji_ranges=(
  U+2190-21FF # Arrows
  U+25A0-25FF # Geometric Shapes
  U+2600-26FF # Miscellaneous Symbols
  U+2700-27BF # Dingbats
)
icon_ranges=(
  U+00D7      # multiplication sign, the close cross
  U+2190-21FF # Arrows
  U+2500-257F # Box Drawing
  U+2580-259F # Block Elements
  U+25A0-25FF # Geometric Shapes
)

subset() {
  local source=$1 output=$2
  shift 2
  local IFS=,
  /usr/bin/python3 -m fontTools.subset "$source" --unicodes="$*" --output-file="$output" --no-hinting \
    --name-IDs='*' --name-languages='*' --notdef-outline --drop-tables+=FFTM
}

subset "$dejavu/DejaVuSans.ttf" DejaVuSans-Text.ttf "${text_ranges[@]}"
subset "$dejavu/DejaVuSansMono.ttf" DejaVuSansMono-Text.ttf "${text_ranges[@]}"
subset "$dejavu/DejaVuSans.ttf" DejaVuSans-Emoji.ttf "${emoji_ranges[@]}"
subset "$dejavu/DejaVuSans.ttf" DejaVuSans-Icon.ttf "${icon_ranges[@]}"
