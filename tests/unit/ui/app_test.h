// The fixture of the application's tests: one App record acting through fakes of every system
// service, the status lines it must show, and the checks every test ends with. Whatever a test
// does, destroy_app leaves no live secret block, every secret buffer was all zero when released,
// no clipboard block of ours is left unwiped and no registry key is left open.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/clipboard_api.h"
#include "platform/random_source.h"
#include "support/fake_clipboard.h"
#include "support/fake_clock.h"
#include "support/fake_desktop.h"
#include "support/fake_registry.h"
#include "support/memory_recorder.h"
#include "support/recording_repaints.h"
#include "support/scripted_random_source.h"
#include "support/varied_bytes.h"
#include "ui/actions.h"
#include "ui/app.h"
#include "ui/clipboard_tick.h"
#include "ui/language.h"

namespace voran::ui {

// A status line as the user must see it in each language. The typographic characters are written
// as escapes so that a look-alike (a hyphen for a dash, straight quotes) cannot pass.
struct Line {
  std::string_view english;
  std::string_view russian;

  std::string_view in(UiLanguage language) const {
    return language == UiLanguage::English ? english : russian;
  }
};

namespace lines {

inline constexpr Line CREATED{"Created locally. Nothing is saved to disk.",
                              "Создано локально. Ничего не сохраняется на диск."};
inline constexpr Line PARAMS_CHANGED{"Parameters changed. Press \u201CCreate\u201D first.",
                                     "Параметры изменены. Сначала нажмите \u00ABСоздать\u00BB."};
inline constexpr Line CLIPBOARD_UNAVAILABLE{
    "The clipboard is busy or unavailable. Try again.",
    "Буфер обмена занят или недоступен. Попробуйте ещ\u0451 раз."};
inline constexpr Line COPIED{"Copied \u00B7 auto-clear in 30 seconds.",
                             "Скопировано \u00B7 автоочистка через 30 секунд."};
inline constexpr Line CLEARED{"Clipboard cleared.", "Буфер обмена очищен."};
inline constexpr Line CHANGED_ELSEWHERE{
    "The clipboard already contains something else \u2014 it was not changed.",
    "В буфере уже другое содержимое \u2014 оно не изменено."};
inline constexpr Line GAVE_UP{"Couldn't clear the busy clipboard. Clear it manually.",
                              "Не удалось очистить занятый буфер. Очистите его вручную."};
inline constexpr Line LANGUAGE_STORED{"Interface language: English.", "Язык интерфейса: русский."};
inline constexpr Line LANGUAGE_NOT_STORED{"Language was not saved; it will reset on restart.",
                                          "Язык не сохран\u0451н; после перезапуска сбросится."};
inline constexpr Line LENGTH_OUT_OF_RANGE{"Password length must be between 1 and 256 characters.",
                                          "Длина пароля должна быть от 1 до 256 символов."};
inline constexpr Line MIN_DIGITS_EXCEED_LENGTH{"Minimum digits cannot exceed the password length.",
                                               "Минимум цифр не может превышать длину пароля."};
inline constexpr Line HIDDEN_OUT_OF_RANGE{"Hidden characters must be between 0 and 256.",
                                          "Допустимо от 0 до 256 скрытых символов."};
inline constexpr Line TOKEN_SIZE_OUT_OF_RANGE{"Token size must be between 1 and 1024 bytes.",
                                              "Размер токена должен быть от 1 до 1024 байт."};
inline constexpr Line RANDOM_SOURCE_UNAVAILABLE{
    "The system random source is unavailable. No secret was created.",
    "Системный источник случайности недоступен. Секрет не создан."};

}  // namespace lines

// Passes every call on to the fake clipboard, first telling the test which call comes, so a test
// can see what else had happened by then.
class ObservedClipboard final : public platform::ClipboardApi {
 public:
  explicit ObservedClipboard(testing::FakeClipboard& fake) : fake_(fake) {}

  std::function<void(std::string_view call)> before_call;

  platform::WindowHandle create_owner_window() override {
    observe("create_owner_window");
    return fake_.create_owner_window();
  }
  void destroy_window(platform::WindowHandle window) override {
    observe("destroy_window");
    fake_.destroy_window(window);
  }
  bool open_clipboard(platform::WindowHandle window) override {
    observe("open_clipboard");
    return fake_.open_clipboard(window);
  }
  bool empty_clipboard() override {
    observe("empty_clipboard");
    return fake_.empty_clipboard();
  }
  std::uint32_t register_clipboard_format(std::u16string_view name) override {
    observe("register_clipboard_format");
    return fake_.register_clipboard_format(name);
  }
  platform::GlobalHandle set_clipboard_data(std::uint32_t format,
                                            platform::GlobalHandle block) override {
    observe("set_clipboard_data");
    return fake_.set_clipboard_data(format, block);
  }
  std::uint32_t clipboard_sequence_number() override {
    observe("clipboard_sequence_number");
    return fake_.clipboard_sequence_number();
  }
  platform::WindowHandle clipboard_owner() override {
    observe("clipboard_owner");
    return fake_.clipboard_owner();
  }
  void close_clipboard() override {
    observe("close_clipboard");
    fake_.close_clipboard();
  }
  platform::GlobalHandle global_alloc_moveable(std::size_t bytes) override {
    observe("global_alloc_moveable");
    return fake_.global_alloc_moveable(bytes);
  }
  void* global_lock(platform::GlobalHandle block) override {
    observe("global_lock");
    return fake_.global_lock(block);
  }
  void global_unlock(platform::GlobalHandle block) override {
    observe("global_unlock");
    fake_.global_unlock(block);
  }
  void global_free(platform::GlobalHandle block) override {
    observe("global_free");
    fake_.global_free(block);
  }

 private:
  void observe(std::string_view call) {
    if (before_call) {
      before_call(call);
    }
  }

  testing::FakeClipboard& fake_;
};

// A random source the test can swap while the record keeps its reference.
class SwitchableRandom final : public platform::RandomSource {
 public:
  explicit SwitchableRandom(platform::RandomSource& source) : source_(&source) {}

  void use(platform::RandomSource& source) { source_ = &source; }
  void fill(std::span<std::uint8_t> buffer) override { source_->fill(buffer); }

 private:
  platform::RandomSource* source_;
};

class AppTest : public ::testing::Test {
 public:
  // The language is process-wide: every test starts in English and leaves it as it found it.
  AppTest() : saved_language_(ui_language) { ui_language = UiLanguage::English; }
  ~AppTest() override { ui_language = saved_language_; }

  void SetUp() override { testing::clear_memory_events(); }

  void TearDown() override {
    destroy_app(app);
    EXPECT_EQ(testing::live_secret_blocks(), 0u);
    for (const testing::MemoryEvent& release :
         testing::memory_events_of(testing::MemoryEvent::Kind::Release)) {
      EXPECT_TRUE(release.all_zero) << "a secret buffer of " << release.bytes << " bytes";
    }
    EXPECT_EQ(clipboard.misuses(), std::vector<std::string>{});
    for (const testing::FakeBlock& block : clipboard.blocks()) {
      EXPECT_NE(block.state, testing::FakeBlock::State::Live) << block.label << " leaked";
      if (block.state == testing::FakeBlock::State::FreedByProgram) {
        EXPECT_TRUE(block.zero_at_free) << block.label << " was not all zero when freed";
      }
    }
    EXPECT_EQ(registry.open_keys(), 0u);
  }

  void create() { create_secret(app); }
  void copy() { copy_current(app, repaints); }
  void tick_at(platform::Instant at) {
    clock.set(at);
    clipboard_tick(app, repaints);
  }

  std::u16string clipboard_text() const { return clipboard.unicode_text(); }

  testing::FakeClipboard clipboard;
  ObservedClipboard observed{clipboard};
  testing::FakeClock clock{{100, 0}};
  testing::FakeRegistry registry;
  testing::ScriptedRandomSource varied{testing::varied_bytes(1 << 18), 0};
  // Every 4-byte draw is 0xFFFFFFFF, which random_below rejects for any bound but a power of two.
  testing::ScriptedRandomSource failing{{}, 0xFF};
  SwitchableRandom random{varied};
  testing::RecordingRepaints repaints;
  testing::FakeDesktop desktop;
  App app{.services = {random, observed, clock, registry, desktop}};

 private:
  UiLanguage saved_language_;
};

// The memory events of `kind` at `address` from event `from` on.
inline std::vector<testing::MemoryEvent> events_at(const void* address,
                                                   testing::MemoryEvent::Kind kind,
                                                   std::size_t from) {
  std::vector<testing::MemoryEvent> out;
  const std::vector<testing::MemoryEvent>& events = testing::memory_events();
  for (std::size_t i = from; i < events.size(); ++i) {
    if (events[i].kind == kind && events[i].address == address) {
      out.push_back(events[i]);
    }
  }
  return out;
}

inline std::size_t memory_mark() {
  return testing::memory_events().size();
}

}  // namespace voran::ui
