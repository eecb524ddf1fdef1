# add_layer(<target> <folder>...) makes a library of those folders of src/.
#
# src/ itself is on no include path. Each layer gets a folder of links to its own sources instead, so a
# layer can include only the layers that it links, and the compiler rejects an include that points upward.
function(add_layer target)
  set(include_root ${CMAKE_BINARY_DIR}/layers/${target})
  file(MAKE_DIRECTORY ${include_root})
  add_library(${target} STATIC)
  foreach(folder IN LISTS ARGN)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${include_root}/${folder} SYMBOLIC)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
  endforeach()
  target_include_directories(${target} PUBLIC ${include_root})
endfunction()
