// The interface thread's COM apartment for the whole run. ShellExecuteW hands some addresses to
// shell handlers that are COM objects, and the shell expects a single-threaded apartment.
#pragma once

namespace voran::framework::win32 {

// Enters a single-threaded apartment on the calling thread and leaves it when destroyed. When the
// thread is in another apartment already, it stays there and nothing is left at the end.
class ComApartment {
 public:
  ComApartment();
  ~ComApartment();
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  bool entered_ = false;
};

}  // namespace voran::framework::win32
