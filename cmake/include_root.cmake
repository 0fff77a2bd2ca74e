# Include roots that expose one layer each.
#
#   voran_include_root(<target> <PUBLIC|INTERFACE> <path>...)
#
# gives <target> the include folder ${CMAKE_BINARY_DIR}/include/<target>, made at configure time,
# holding for each <path> (relative to src/) a symbolic link of that name to src/<path>: a layer
# folder such as `clipboard`, or a single header such as `toolkit/imgui_config.h`. No library
# adds src/ itself, so `#include "<layer>/..."` finds only the library's own layer and those of
# the libraries it links; a header of a layer above is not found, and the build says so.
function(voran_include_root target scope)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  foreach(path IN LISTS ARGN)
    set(source ${PROJECT_SOURCE_DIR}/src/${path})
    if(NOT EXISTS ${source})
      message(FATAL_ERROR "voran_include_root: src/${path} does not exist")
    endif()
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${source} ${root}/${path} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()
