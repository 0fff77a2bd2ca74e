// Drives the clipboard code against the system clipboard, one command line on stdin and one answer
// line on stdout, so that clipboard_integration_test.sh can look at the result from outside:
//   copy HEX  copies the UTF-8 text whose bytes HEX spells: "ok" or "failed"
//   clear     clears the pending copy if it is still there: "Cleared", "ChangedElsewhere", "Busy"
//             (the pending clear is kept, so the caller can try again)
//   pending   the pending clear as "SEQUENCE DUE_S DUE_NS NEXT_S NEXT_NS"
//   number    the clipboard's sequence number now
//   quit      ends the program, as does the end of stdin
// Without a pending copy, clear and pending answer "none". "ready" comes first.
// Only fixed test texts pass through here.
#include <windows.h>

#include <charconv>
#include <cstdint>
#include <deque>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "clipboard/clear.h"
#include "clipboard/clipboard_guard.h"
#include "clipboard/copy.h"
#include "platform/clipboard_api.h"
#include "platform/monotonic_clock.h"

namespace {

using voran::clipboard::ClearOutcome;

std::optional<std::string> from_hex(std::string_view hex) {
  if (hex.size() % 2 != 0) {
    return std::nullopt;
  }
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t at = 0; at < hex.size(); at += 2) {
    unsigned value = 0;
    const char* const last = hex.data() + at + 2;
    const auto [end, error] = std::from_chars(hex.data() + at, last, value, 16);
    if (error != std::errc{} || end != last) {
      return std::nullopt;
    }
    bytes.push_back(static_cast<char>(value));
  }
  return bytes;
}

std::string_view outcome_name(ClearOutcome outcome) {
  switch (outcome) {
    case ClearOutcome::ChangedElsewhere:
      return "ChangedElsewhere";
    case ClearOutcome::Cleared:
      return "Cleared";
    case ClearOutcome::Busy:
      return "Busy";
  }
  return "unknown";
}

class Driver {
 public:
  // The answer to one command line.
  std::string answer(std::string_view line) {
    if (line.starts_with("copy ")) {
      const std::optional<std::string> text = from_hex(line.substr(5));
      if (!text.has_value()) {
        return "bad";
      }
      return voran::clipboard::copy_to_clipboard(*api_, *clock_, guard_, *text) ==
                     voran::clipboard::CopyOutcome::Copied
                 ? "ok"
                 : "failed";
    }
    if (line == "number") {
      return std::to_string(api_->clipboard_sequence_number());
    }
    if (!guard_.pending.has_value() && (line == "clear" || line == "pending")) {
      return "none";
    }
    if (line == "clear") {
      const ClearOutcome outcome = voran::clipboard::clear_if_unchanged(*api_, guard_.owner_window,
                                                                        guard_.pending->sequence);
      return std::string{outcome_name(outcome)};
    }
    if (line == "pending") {
      const voran::clipboard::PendingClear& pending = *guard_.pending;
      return std::to_string(pending.sequence) + ' ' + std::to_string(pending.due_at.seconds) + ' ' +
             std::to_string(pending.due_at.nanoseconds) + ' ' +
             std::to_string(pending.next_try_at.seconds) + ' ' +
             std::to_string(pending.next_try_at.nanoseconds);
    }
    return "bad";
  }

  ~Driver() {
    if (guard_.owner_window != nullptr) {
      api_->destroy_window(guard_.owner_window);
    }
  }

 private:
  std::unique_ptr<voran::platform::ClipboardApi> api_ =
      voran::platform::make_system_clipboard_api();
  std::unique_ptr<voran::platform::MonotonicClock> clock_ = voran::platform::make_system_clock();
  voran::clipboard::ClipboardGuard guard_;
};

// Lines from stdin, read on a thread of their own: the main thread has to keep handling messages
// meanwhile, because other programs send the clipboard owner messages and wait for its answer.
class LineReader {
 public:
  LineReader() : ready_(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {
    thread_ = std::thread([this] { read_all(); });
  }
  ~LineReader() {
    thread_.join();
    CloseHandle(ready_);
  }
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // Set whenever lines wait to be taken.
  HANDLE ready() const { return ready_; }

  // The lines read so far; nullopt stands for the end of stdin.
  std::deque<std::optional<std::string>> take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(lines_, {});
  }

 private:
  void read_all() {
    std::string line;
    bool quit = false;
    while (!quit && std::getline(std::cin, line)) {
      if (line.ends_with('\r')) {
        line.pop_back();
      }
      quit = line == "quit";
      push(std::move(line));
    }
    if (!quit) {
      push(std::nullopt);
    }
  }

  void push(std::optional<std::string> line) {
    {
      const std::lock_guard lock(mutex_);
      lines_.push_back(std::move(line));
    }
    SetEvent(ready_);
  }

  HANDLE ready_;
  std::mutex mutex_;
  std::deque<std::optional<std::string>> lines_;
  std::thread thread_;
};

void handle_messages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace

int main() {
  Driver driver;
  LineReader reader;
  std::cout << "ready" << std::endl;
  for (;;) {
    const HANDLE ready = reader.ready();
    const DWORD woke = MsgWaitForMultipleObjects(1, &ready, FALSE, INFINITE, QS_ALLINPUT);
    if (woke == WAIT_OBJECT_0 + 1) {
      handle_messages();
      continue;
    }
    if (woke != WAIT_OBJECT_0) {
      std::cout << "wait failed" << std::endl;
      // The reader may still wait for a line, so joining it could hang.
      ExitProcess(1);
    }
    for (const std::optional<std::string>& line : reader.take()) {
      if (!line.has_value() || *line == "quit") {
        return 0;
      }
      std::cout << driver.answer(*line) << std::endl;
    }
  }
}
