# Lets ccache serve one checkout from what another has compiled, precompiled headers notwithstanding.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env
    CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
# CMake would also name the header itself, by an absolute path that ccache cannot see through.
set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)

# precompile(<target> <header>) gives the target a precompiled header.
#
# Such a file holds the checkout's path, so ccache is told to judge it by a digest of the text that it was made from.
function(precompile target header)
  cmake_path(ABSOLUTE_PATH header)
  target_precompile_headers(${target} PRIVATE ${header})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -x c++-header -E -P ${header}
    OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
  string(SHA256 digest "${text}")
  file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum CONTENT ${digest})
endfunction()
