// The per-user store's file: <roaming application data>\<app id>\store.txt, read once at start
// and replaced whole when it is saved.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/window_store.h"

namespace voran::framework::win32 {

struct StoreFile {
  std::wstring folder;
  std::wstring path;
};

// Where the store of `app_id` lives; none when the app id is no plain folder name (or none the
// system can convert) or the roaming folder is unknown.
std::optional<StoreFile> store_file_for(std::string_view app_id);

// The stored state; the defaults when the file is missing, unreadable or damaged.
StoredState read_store(const StoreFile& file);

// Writes `text` to a file beside the store and moves it over the store, so a failed write leaves
// the previous store whole. False when any step fails.
bool write_store(const StoreFile& file, std::string_view text);

}  // namespace voran::framework::win32
