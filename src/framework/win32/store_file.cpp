/*
 * Finds, reads and writes the per-user store file. store_file_for builds the folder and path under
 * the roaming application data folder. read_store loads the whole file into one string and hands
 * it to parse_store, falling back to the defaults on any failure. write_store writes the text to a
 * ".new" file beside the store and then moves it over the store. FileHandle closes each opened
 * handle on scope exit, and TaskMemoryDeleter frees the path the shell hands over.
 */
#include "framework/win32/store_file.h"

#include <windows.h>

#include <memory>

#include <knownfolders.h>
#include <shlobj.h>

#include "platform/win32/wide_text.h"

namespace voran::framework::win32 {

namespace {

// Closes a file handle when it goes out of scope.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (valid()) {
      CloseHandle(handle_);
    }
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  // CreateFileW reports failure as INVALID_HANDLE_VALUE, not null, so that is the one value the
  // destructor does not close.
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

// Frees what the shell handed over from its task allocator.
struct TaskMemoryDeleter {
  void operator()(wchar_t* memory) const { CoTaskMemFree(memory); }
};

// Rejects names that are not a single folder: empty, "." or "..", or any separator or character
// the file system forbids; "my/app", for example, gives false.
bool is_plain_folder_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("\\/:*?\"<>|") == std::string_view::npos;
}

}  // namespace

std::optional<StoreFile> store_file_for(std::string_view app_id) {
  if (!is_plain_folder_name(app_id)) {
    return std::nullopt;
  }
  // No store rather than one in the roaming folder itself.
  const std::optional<std::wstring> folder_name = platform::win32::to_wide(app_id);
  if (!folder_name) {
    return std::nullopt;
  }
  wchar_t* path = nullptr;
  const HRESULT found =
      SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &path);
  // Ours to free whether the call succeeded or not, and whatever happens below.
  const std::unique_ptr<wchar_t, TaskMemoryDeleter> roaming{path};
  if (found != S_OK) {
    return std::nullopt;
  }
  StoreFile file;
  file.folder = std::wstring(roaming.get()) + L"\\" + *folder_name;
  file.path = file.folder + L"\\store.txt";
  return file;
}

StoredState read_store(const StoreFile& file) {
  const FileHandle handle{CreateFileW(file.path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
  LARGE_INTEGER size{};
  // A negative size or one above MAX_STORE_BYTES reads as the defaults, which keeps the string
  // allocation and the DWORD length passed to ReadFile in range.
  if (!handle.valid() || !GetFileSizeEx(handle.get(), &size) || size.QuadPart < 0 ||
      static_cast<std::uint64_t>(size.QuadPart) > MAX_STORE_BYTES) {
    return {};
  }
  std::string text(static_cast<std::size_t>(size.QuadPart), '\0');
  DWORD read = 0;
  // An empty file skips ReadFile and parses as empty text; a short read counts as unreadable.
  if (!text.empty() &&
      (!ReadFile(handle.get(), text.data(), static_cast<DWORD>(text.size()), &read, nullptr) ||
       read != text.size())) {
    return {};
  }
  return parse_store(text);
}

bool write_store(const StoreFile& file, std::string_view text) {
  // Only the app's own folder is made here; one that already exists is fine.
  if (!CreateDirectoryW(file.folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
    return false;
  }
  const std::wstring partial = file.path + L".new";
  bool written_whole = false;
  {
    const FileHandle handle{CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr)};
    DWORD written = 0;
    written_whole =
        handle.valid() &&
        WriteFile(handle.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
        written == text.size();
  }
  if (written_whole && MoveFileExW(partial.c_str(), file.path.c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return true;
  }
  // After any failed step the partial file is removed and the store is left as it was.
  DeleteFileW(partial.c_str());
  return false;
}

}  // namespace voran::framework::win32
