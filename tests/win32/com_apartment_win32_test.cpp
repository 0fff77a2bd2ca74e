// The COM apartment of the interface thread, seen from inside a real run of the native runner: a
// tiny application records the apartment in its first frame and closes the window. Whatever the
// thread was in before the run, it is in again after it.
#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <imm.h>
#include <objbase.h>

#include "framework/runner.h"
#include "support/case_name.h"
#include "toolkit/context.h"
#include "toolkit/window_command.h"

namespace voran::framework {
namespace {

enum class Apartment { None, SingleThreaded, MultiThreaded, Other };

std::string describe(Apartment apartment) {
  switch (apartment) {
    case Apartment::None:
      return "none";
    case Apartment::SingleThreaded:
      return "single-threaded";
    case Apartment::MultiThreaded:
      return "multithreaded";
    case Apartment::Other:
      break;
  }
  return "other";
}

// The calling thread's apartment, as COM itself reports it.
Apartment current_apartment() {
  APTTYPE type{};
  APTTYPEQUALIFIER qualifier{};
  const HRESULT result = CoGetApartmentType(&type, &qualifier);
  if (result == CO_E_NOTINITIALIZED) {
    return Apartment::None;
  }
  if (FAILED(result)) {
    return Apartment::Other;
  }
  switch (type) {
    case APTTYPE_STA:
    case APTTYPE_MAINSTA:
      return Apartment::SingleThreaded;
    case APTTYPE_MTA:
      // A thread that never joined is counted in an implicit MTA when one exists.
      return qualifier == APTTYPEQUALIFIER_IMPLICIT_MTA ? Apartment::None
                                                        : Apartment::MultiThreaded;
    default:
      return Apartment::Other;
  }
}

class ApartmentProbe final : public Application {
 public:
  explicit ApartmentProbe(std::optional<Apartment>& seen) : seen_(seen) {}

  void logic(toolkit::Context& context) override {
    if (!seen_.has_value()) {
      seen_ = current_apartment();
    }
    context.send_command(toolkit::command::Close{});
  }
  void ui(toolkit::Context& /*context*/, toolkit::Ui& /*root*/) override {}
  bool persist_toolkit_memory() const override { return false; }

 private:
  std::optional<Apartment>& seen_;
};

struct ApartmentCase {
  std::string name;
  // What the caller's thread is in when the run starts; it leaves it again after the run.
  Apartment before = Apartment::None;
  // What the application's first frame sees.
  Apartment during = Apartment::SingleThreaded;
};

class RunApartment : public ::testing::TestWithParam<ApartmentCase> {};

// ImmDisableIME's value for every thread of the process.
constexpr DWORD ALL_THREADS = static_cast<DWORD>(-1);

TEST_P(RunApartment, FirstFrameSeesItAndTheRunLeavesTheThreadAsItWas) {
  const ApartmentCase& c = GetParam();
  // Wine's input method, like Windows' text services, enters an apartment on its own on a thread
  // that has a window; with it off, what the frame sees is the runner's doing.
  ASSERT_TRUE(ImmDisableIME(ALL_THREADS));
  ASSERT_EQ(describe(current_apartment()), describe(Apartment::None));
  if (c.before == Apartment::SingleThreaded) {
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
  } else if (c.before == Apartment::MultiThreaded) {
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
  }

  std::optional<Apartment> seen;
  const std::expected<void, RunError> outcome = run_native(
      "VORAN apartment probe",
      WindowOptions{.title = "VORAN apartment probe", .persist_window = false},
      [&seen](CreationContext& /*creation*/) { return std::make_unique<ApartmentProbe>(seen); });
  ASSERT_TRUE(outcome.has_value()) << describe(outcome.error());
  ASSERT_TRUE(seen.has_value()) << "no frame ran";
  EXPECT_EQ(describe(*seen), describe(c.during));

  // The runner's part is undone: the caller's own entry is the only one left, and after the
  // caller leaves, the thread is in no apartment.
  EXPECT_EQ(describe(current_apartment()), describe(c.before));
  if (c.before != Apartment::None) {
    CoUninitialize();
  }
  EXPECT_EQ(describe(current_apartment()), describe(Apartment::None));
}

INSTANTIATE_TEST_SUITE_P(
    Callers, RunApartment,
    ::testing::Values(
        ApartmentCase{
            .name = "in_none", .before = Apartment::None, .during = Apartment::SingleThreaded},
        // The runner's entry answers S_FALSE and must still be balanced.
        ApartmentCase{.name = "in_single_threaded",
                      .before = Apartment::SingleThreaded,
                      .during = Apartment::SingleThreaded},
        // The runner's entry is refused; leaving anyway would pull the caller's apartment away.
        ApartmentCase{.name = "in_multithreaded",
                      .before = Apartment::MultiThreaded,
                      .during = Apartment::MultiThreaded}),
    testing::CaseName{});

}  // namespace
}  // namespace voran::framework
