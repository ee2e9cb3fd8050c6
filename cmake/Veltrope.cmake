# Shared build conventions of the project's own targets.

# Warnings as errors on our code only.
function(vt_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  set_target_properties(${target} PROPERTIES
    BUILD_RPATH "$ORIGIN"
    INSTALL_RPATH "$ORIGIN")
endfunction()

# Shared library under its deliverable's name; symbols hidden unless exported.
function(vt_shared_library target)
  add_library(${target} SHARED ${ARGN})
  vt_defaults(${target})
  target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined)
endfunction()

function(vt_static_library target)
  add_library(${target} STATIC ${ARGN})
  vt_defaults(${target})
endfunction()

function(vt_program target)
  add_executable(${target} ${ARGN})
  vt_defaults(${target})
endfunction()

# Precompiled wxWidgets headers for the GUI-heavy targets.
function(vt_wx_pch target)
  target_precompile_headers(${target} PRIVATE <wx/wx.h>)
endfunction()

# Every test starts the toolkit without the accessibility bus and without probing OpenGL: the
# windows draw through cairo either way, and both cost more than most cases take.
set(VT_TEST_ENVIRONMENT "NO_AT_BRIDGE=1;GDK_GL=disable")

# vt_test(name SOURCES a.cpp b.cpp LIBS x y [PROPERTIES ...])
# A GoogleTest program in build/bin whose cases CTest discovers one by one.
function(vt_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  vt_defaults(${name})
  # Test code is compiled, not run hot: optimising it costs more build time than it saves.
  target_compile_options(${name} PRIVATE -O0 -g1)
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${VT_BIN_DIR}
    DISCOVERY_TIMEOUT 60
    # The discovered cases take one value per property (a list would be split), hence the
    # second variable as a modification.
    PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT NO_AT_BRIDGE=1 ENVIRONMENT_MODIFICATION GDK_GL=set:disable)
endfunction()

# The whole program in one process as well, in its own order and shuffled: its cases must not
# depend on running alone.
function(vt_test_whole name)
  add_test(NAME ${name}_whole COMMAND ${name} WORKING_DIRECTORY ${VT_BIN_DIR})
  add_test(NAME ${name}_shuffled COMMAND ${name} --gtest_shuffle --gtest_random_seed=24
    WORKING_DIRECTORY ${VT_BIN_DIR})
  set_tests_properties(${name}_whole ${name}_shuffled PROPERTIES TIMEOUT 600
    ENVIRONMENT "${VT_TEST_ENVIRONMENT}")
endfunction()
