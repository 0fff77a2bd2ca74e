// The one application record: every parameter the user can set, the current result, the session
// history, the status line, the clipboard guard and the interface's few flags.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "clipboard/clipboard_guard.h"
#include "generator/password_options.h"
#include "generator/secret_buffer.h"
#include "generator/secret_kind.h"
#include "generator/shared_secret.h"
#include "ui/services.h"

namespace voran::ui {

inline constexpr std::size_t HISTORY_LIMIT = 80;

// Exactly one exists, built with these defaults by the application's creation and destroyed once
// with destroy_app. It is used on the interface thread only.
struct App {
  // The current result with every zero-width character written as its escape ("\u200B");
  // empty when there is no current result. Secret material.
  generator::SecretText escaped_value{};
  // Newest at the front, at most HISTORY_LIMIT entries.
  std::deque<generator::SecretRef> session_history{};
  std::string status{};
  clipboard::ClipboardGuard clipboard_guard{};
  // hidden_count is not edited directly: every Create derives it from the settings below.
  generator::PasswordOptions password_options{.length = 32,
                                              .min_digits = 5,
                                              .hidden_count = 0,
                                              .specials = true,
                                              .exclude_lookalikes = false,
                                              .shell_filter = false};
  std::uint64_t pin_length = 4;
  std::uint64_t hex_bytes = 32;
  std::uint64_t urlsafe_bytes = 48;
  std::uint64_t hidden_count_setting = 6;
  generator::SecretRef current_result{};
  std::uint64_t created_count = 0;
  // The created_count whose reveal animation last started, and when (frame clock seconds).
  std::uint64_t reveal_seen_count = 0;
  double reveal_started_at = 0.0;
  bool hidden_enabled = false;
  bool dark_theme = true;
  bool value_hidden = false;
  // The maximised state last asked for, for when the window reports none.
  bool maximized = false;
  bool status_is_error = false;
  // A parameter changed since the result shown was created.
  bool params_changed = false;
  generator::SecretKind selected_kind = generator::SecretKind::Password;

  // Not part of the record's state: how it reaches the system.
  Services services;
};

// Replaces the whole status line.
void set_status(App& app, std::string_view text, bool is_error);

// The end of the run: releases every result (each text is wiped by its last release), wipes the
// escaped form, makes the exit clear of the clipboard, destroys the owner window and frees the
// status line, in that order.
void destroy_app(App& app);

}  // namespace voran::ui
