# Dear ImGui 1.86 from Debian's source package, fetched by scripts/setup into build/_deps (never
# committed), compiled as a library of its own with our configuration header. Its sources warn,
# so they build without our warning flags.
set(VORAN_IMGUI_DIR ${PROJECT_SOURCE_DIR}/build/_deps/imgui CACHE PATH "Dear ImGui 1.86 sources")
if(NOT EXISTS ${VORAN_IMGUI_DIR}/imgui.cpp)
  message(FATAL_ERROR "Dear ImGui sources not found in ${VORAN_IMGUI_DIR}: run scripts/setup")
endif()

add_library(voran_imgui STATIC
  ${VORAN_IMGUI_DIR}/imgui.cpp
  ${VORAN_IMGUI_DIR}/imgui_draw.cpp
  ${VORAN_IMGUI_DIR}/imgui_tables.cpp
  ${VORAN_IMGUI_DIR}/imgui_widgets.cpp)
target_include_directories(voran_imgui SYSTEM PUBLIC ${VORAN_IMGUI_DIR} ${VORAN_IMGUI_DIR}/backends)
# The configuration header alone, not the toolkit around it.
voran_include_root(voran_imgui PUBLIC toolkit/imgui_config.h)
target_compile_definitions(voran_imgui PUBLIC "IMGUI_USER_CONFIG=\"toolkit/imgui_config.h\"")
target_compile_options(voran_imgui PRIVATE -w)

if(WIN32)
  # The product's renderer; the window is the framework's own. The backend gets the declarations
  # of its loader but not the loader's start-up, which refuses OpenGL 2.x: the framework loads the
  # functions itself (src/framework/win32/gl_functions.cpp).
  set(opengl3_backend ${VORAN_IMGUI_DIR}/backends/imgui_impl_opengl3.cpp)
  target_sources(voran_imgui PRIVATE ${opengl3_backend})
  set_source_files_properties(${opengl3_backend} PROPERTIES
    COMPILE_DEFINITIONS IMGUI_IMPL_OPENGL_LOADER_CUSTOM
    COMPILE_OPTIONS "-include;${VORAN_IMGUI_DIR}/backends/imgui_impl_opengl3_loader.h")
  target_link_libraries(voran_imgui PUBLIC opengl32 gdi32 imm32)
endif()
