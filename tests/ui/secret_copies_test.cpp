// No copy of a shown secret is left in freed memory: every block the program frees with
// operator delete or through Dear ImGui's allocator is searched for pieces of the secret at the
// moment it is freed, over frames that show it, mask it, and show a long token. The secret
// buffers themselves come from the secret allocator and are wiped before release (proven
// elsewhere); what this catches is a plain string, a laid-out line or a tooltip that copied the
// text.
//
// This executable replaces the global operator new and delete, so it runs alone.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <imgui.h>

#include "support/case_name.h"
#include "ui/actions.h"
#include "ui/app_frame_test.h"

namespace {

// Pieces of this many bytes are looked for: a copy of a secret's text of at least twice this is
// always found, however it is cut.
constexpr std::size_t PIECE = 12;
constexpr std::size_t MAX_NEEDLE = 4096;
constexpr std::size_t SLOTS = 16384;

// Everything here lives in static storage: the allocator must not allocate.
struct Needle {
  std::array<char, MAX_NEEDLE> bytes{};
  std::size_t size = 0;
  // Open addressing: the start of a piece + 1, 0 for an empty slot.
  std::array<std::uint32_t, SLOTS> slots{};
};
Needle needle;
std::atomic<bool> searching{false};
std::atomic<std::size_t> blocks_with_secret{0};
std::atomic<std::size_t> blocks_searched{0};

std::uint64_t piece_hash(const char* bytes) {
  std::uint64_t hash = 1469598103934665603ULL;
  for (std::size_t i = 0; i < PIECE; ++i) {
    hash = (hash ^ static_cast<unsigned char>(bytes[i])) * 1099511628211ULL;
  }
  return hash;
}

bool holds_piece(const char* bytes, std::size_t size) {
  if (size < PIECE) {
    return false;
  }
  for (std::size_t at = 0; at + PIECE <= size; ++at) {
    std::size_t slot = piece_hash(bytes + at) % SLOTS;
    while (needle.slots[slot] != 0) {
      const std::size_t start = needle.slots[slot] - 1;
      if (std::memcmp(needle.bytes.data() + start, bytes + at, PIECE) == 0) {
        return true;
      }
      slot = (slot + 1) % SLOTS;
    }
  }
  return false;
}

void search(const void* block, std::size_t size) {
  if (!searching.load(std::memory_order_relaxed) || block == nullptr) {
    return;
  }
  blocks_searched.fetch_add(1, std::memory_order_relaxed);
  if (holds_piece(static_cast<const char*>(block), size)) {
    blocks_with_secret.fetch_add(1, std::memory_order_relaxed);
  }
}

// Every block carries its size in front of it, so a free knows what to search.
constexpr std::size_t HEADER = alignof(std::max_align_t);

void* allocate(std::size_t size) {
  auto* raw = static_cast<unsigned char*>(std::malloc(size + HEADER));
  if (raw == nullptr) {
    std::abort();
  }
  std::memcpy(raw, &size, sizeof size);
  return raw + HEADER;
}

void release(void* block) {
  if (block == nullptr) {
    return;
  }
  unsigned char* raw = static_cast<unsigned char*>(block) - HEADER;
  std::size_t size = 0;
  std::memcpy(&size, raw, sizeof size);
  search(block, size);
  // Zeroed before the memory goes back: a later block made from it starts clean, so its spare
  // capacity cannot show what an earlier block held (the test's own record copies texts).
  std::memset(raw, 0, size + HEADER);
  std::free(raw);
}

void* imgui_allocate(std::size_t size, void* /*user*/) {
  return allocate(size);
}
void imgui_release(void* block, void* /*user*/) {
  release(block);
}

// Before any ImGui context exists.
const bool imgui_allocator_set = [] {
  ImGui::SetAllocatorFunctions(imgui_allocate, imgui_release, nullptr);
  return true;
}();

}  // namespace

void* operator new(std::size_t size) {
  return allocate(size);
}
void* operator new[](std::size_t size) {
  return allocate(size);
}
void operator delete(void* block) noexcept {
  release(block);
}
void operator delete[](void* block) noexcept {
  release(block);
}
void operator delete(void* block, std::size_t) noexcept {
  release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  release(block);
}

namespace voran::ui {
namespace {

using generator::SecretKind;

class SecretCopiesTest : public AppFrameTest {
 public:
  SecretCopiesTest() { EXPECT_TRUE(imgui_allocator_set); }

  void TearDown() override {
    searching = false;
    AppFrameTest::TearDown();
  }

  // From now on, frees are searched for the current result's text. The program draws as it
  // ships: the test record (which copies texts on purpose) is off.
  void search_for_current_result() {
    runner.context().set_recording(false);
    frame();
    const std::string_view text = app().current_result->text.view();
    ASSERT_LE(text.size(), MAX_NEEDLE);
    ASSERT_GE(text.size(), 2 * PIECE);
    needle.size = text.size();
    std::memcpy(needle.bytes.data(), text.data(), text.size());
    needle.slots.fill(0);
    for (std::size_t start = 0; start + PIECE <= needle.size; ++start) {
      std::size_t slot = piece_hash(needle.bytes.data() + start) % SLOTS;
      while (needle.slots[slot] != 0) {
        slot = (slot + 1) % SLOTS;
      }
      needle.slots[slot] = static_cast<std::uint32_t>(start + 1);
    }
    blocks_with_secret = 0;
    blocks_searched = 0;
    searching = true;
  }

  // Frames with the pointer resting on the value, on the newest history row (whose cut line
  // shows the whole value and the summary in tooltips), then elsewhere.
  void draw_frames() {
    runner.move_pointer({240.0f, 240.0f});
    for (int i = 0; i < 4; ++i) {
      frame();
    }
    runner.move_pointer(row_label_);
    for (int i = 0; i < 4; ++i) {
      frame();
    }
    runner.move_pointer({240.0f, 600.0f});
    frame();
    runner.remove_pointer();
    frame();
  }

  toolkit::Vec2 row_label_{};

  void make(SecretKind kind, std::uint64_t size) {
    app().selected_kind = kind;
    if (kind == SecretKind::Hex) {
      app().hex_bytes = size;
    } else {
      app().password_options.length = size;
    }
    create_secret(app());
  }
};

TEST_F(SecretCopiesTest, TheSearchFindsACopy) {
  make(SecretKind::Password, 256);
  search_for_current_result();
  {
    const std::string copy{app().current_result->text.view()};
    EXPECT_EQ(copy.size(), 256u);
  }
  searching = false;
  EXPECT_EQ(blocks_with_secret.load(), 1u) << "the search must see a plain copy";
}

struct Shown {
  std::string_view name;
  SecretKind kind;
  std::uint64_t size;
  bool masked;
  // With hidden characters the section "representation" is open, showing the escaped form.
  std::uint64_t hidden = 0;
};

void PrintTo(const Shown& c, std::ostream* out) {
  *out << c.name;
}

class SecretCopiesShownTest : public SecretCopiesTest,
                              public ::testing::WithParamInterface<Shown> {};

TEST_P(SecretCopiesShownTest, NoFreedBlockHoldsTheSecret) {
  const Shown& c = GetParam();
  app().hidden_enabled = c.hidden > 0;
  app().hidden_count_setting = c.hidden;
  make(c.kind, c.size);
  ASSERT_EQ(app().current_result->hidden_inserted, c.hidden);
  app().value_hidden = c.masked;
  settle();
  if (c.hidden > 0) {
    // Tall enough for the history under the open section.
    runner.set_screen_size({480.0f, 1400.0f});
    settle();
    click_id("section/representation");
    settle();
  }
  click_id("section/activity");
  settle();
  row_label_ = by_id("history/value").rect.center();
  search_for_current_result();
  draw_frames();
  // The language and the theme change every text of the frame.
  ui_language = UiLanguage::Russian;
  app().dark_theme = !app().dark_theme;
  draw_frames();
  searching = false;
  EXPECT_GT(blocks_searched.load(), 0u);
  EXPECT_EQ(blocks_with_secret.load(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Secrets, SecretCopiesShownTest,
    ::testing::Values(
        Shown{.name = "password_256", .kind = SecretKind::Password, .size = 256, .masked = false},
        Shown{.name = "password_256_masked",
              .kind = SecretKind::Password,
              .size = 256,
              .masked = true},
        Shown{.name = "password_256_with_6_hidden_written_out",
              .kind = SecretKind::Password,
              .size = 256,
              .masked = false,
              .hidden = 6},
        Shown{.name = "hex_2048", .kind = SecretKind::Hex, .size = 1024, .masked = false}),
    testing::CaseName{});

}  // namespace
}  // namespace voran::ui
