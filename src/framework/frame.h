// One frame, the same in every runner: the input goes to the toolkit, the application runs its
// per-frame logic and then its interface into the window's root region, and the frame's output
// comes back for the runner to draw and act on.
#pragma once

#include "framework/application.h"
#include "toolkit/context.h"

namespace voran::framework {

toolkit::FrameOutput run_frame(toolkit::Context& context, Application& application,
                               toolkit::RawInput input);

}  // namespace voran::framework
