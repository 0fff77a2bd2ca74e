// The text shown before the window exists, when the program cannot start.
#pragma once

#include "ui/texts.h"

namespace voran::ui::texts {

inline constexpr Text STARTUP_FAILED{
    "VORAN could not start. The interface requires an OpenGL 2.1 or newer driver.",
    "Не удалось открыть VORAN. Для интерфейса нужен драйвер с поддержкой OpenGL 2.1 или новее."};

}  // namespace voran::ui::texts
