// Drives the language setting against the real registry, one command per run, so a script can
// plant and read values with reg.exe between runs:
//   load                  prints "en" or "ru": what load_language reads
//   switch-from en|ru     switches from that language, prints "<code> ok|error" and the status
//   raw                   prints the stored value's type and size in bytes, read without our code
//   deny-write            leaves HKCU\Software\VORAN readable but not writable
//   allow-write           makes it writable again, so that it can be deleted
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string_view>

#include <aclapi.h>

#include "platform/clipboard_api.h"
#include "platform/desktop_api.h"
#include "platform/monotonic_clock.h"
#include "platform/random_source.h"
#include "platform/registry_api.h"
#include "toolkit/repaint_requests.h"
#include "ui/app.h"
#include "ui/language.h"
#include "ui/language_switch.h"

namespace {

using voran::ui::UiLanguage;

constexpr const wchar_t* KEY_PATH = L"Software\\VORAN";

// The switch asks for a frame; there is no frame loop here.
class NoRepaints final : public voran::toolkit::RepaintRequests {
 public:
  void request_repaint() override {}
  void request_repaint_after(voran::platform::Duration) override {}
};

const char* code_of(UiLanguage language) {
  return language == UiLanguage::English ? "en" : "ru";
}

int load() {
  const auto registry = voran::platform::make_system_registry_api();
  std::printf("%s\n", code_of(voran::ui::load_language(*registry)));
  return 0;
}

int switch_from(UiLanguage from) {
  const auto random = voran::platform::make_system_random_source();
  const auto clipboard = voran::platform::make_system_clipboard_api();
  const auto clock = voran::platform::make_system_clock();
  const auto registry = voran::platform::make_system_registry_api();
  const auto desktop = voran::platform::make_system_desktop();
  NoRepaints repaints;
  voran::ui::ui_language = from;
  voran::ui::App app{.services = {*random, *clipboard, *clock, *registry, *desktop}};
  voran::ui::switch_language(app, repaints);
  std::printf("%s %s\n%s\n", code_of(voran::ui::ui_language), app.status_is_error ? "error" : "ok",
              app.status.c_str());
  voran::ui::destroy_app(app);
  return 0;
}

// reg.exe shows the data but not its size, which tells whether the terminator was stored.
int raw() {
  DWORD type = 0;
  DWORD size = 0;
  const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, KEY_PATH, L"Language",
                                      RRF_RT_ANY | RRF_NOEXPAND, &type, nullptr, &size);
  if (status != ERROR_SUCCESS) {
    std::printf("failed %ld\n", status);
    return 1;
  }
  std::printf("%lu %lu\n", type, size);
  return 0;
}

// Gives everyone exactly `access` to the key. The DACL is protected, so the parent's full-control
// entries are not inherited; WRITE_DAC stays in it so that the change can be undone.
int set_key_access(DWORD access) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, KEY_PATH, 0, READ_CONTROL | WRITE_DAC, &key) !=
      ERROR_SUCCESS) {
    std::printf("cannot open the key\n");
    return 1;
  }
  wchar_t everyone[] = L"EVERYONE";
  EXPLICIT_ACCESSW entry{};
  entry.grfAccessPermissions = access | WRITE_DAC;
  entry.grfAccessMode = SET_ACCESS;
  entry.grfInheritance = NO_INHERITANCE;
  entry.Trustee.TrusteeForm = TRUSTEE_IS_NAME;
  entry.Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;
  entry.Trustee.ptstrName = everyone;
  PACL acl = nullptr;
  DWORD status = SetEntriesInAclW(1, &entry, nullptr, &acl);
  if (status == ERROR_SUCCESS) {
    status = SetSecurityInfo(key, SE_REGISTRY_KEY,
                             DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                             nullptr, nullptr, acl, nullptr);
    LocalFree(acl);
  }
  RegCloseKey(key);
  std::printf("%s %lu\n", status == ERROR_SUCCESS ? "ok" : "failed", status);
  return status == ERROR_SUCCESS ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view command = argc > 1 ? argv[1] : "";
  const std::string_view argument = argc > 2 ? argv[2] : "";
  if (command == "load" && argc == 2) {
    return load();
  }
  if (command == "switch-from" && argc == 3 && (argument == "en" || argument == "ru")) {
    return switch_from(argument == "en" ? UiLanguage::English : UiLanguage::Russian);
  }
  if (command == "raw" && argc == 2) {
    return raw();
  }
  if (command == "deny-write" && argc == 2) {
    return set_key_access(KEY_READ);
  }
  if (command == "allow-write" && argc == 2) {
    return set_key_access(KEY_ALL_ACCESS);
  }
  std::fprintf(
      stderr, "usage: language_driver load | switch-from en|ru | raw | deny-write | allow-write\n");
  return 2;
}
