#include "framework/win32/com_apartment.h"

#include <windows.h>

#include <objbase.h>

namespace voran::framework::win32 {

// OLE1 DDE is off as the shell asks: it would pump DDE messages inside ShellExecuteW.
// S_FALSE (the thread was in this apartment already) counts as entered: it must be balanced too.
// RPC_E_CHANGED_MODE leaves a caller's multithreaded apartment in place; the shell copes with it.
ComApartment::ComApartment()
    : entered_(
          SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {}

ComApartment::~ComApartment() {
  if (entered_) {
    CoUninitialize();
  }
}

}  // namespace voran::framework::win32
