# Shared build conventions of the project's own targets.

set(VT_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/VtTestSuites.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/VtTreePaths.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VT_TEST_SUITES_SCRIPT})

include(${CMAKE_CURRENT_LIST_DIR}/VtBatches.cmake)

# Warnings as errors on our code only.
function(vt_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  vt_batch_register(${target})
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

# How the units of a test program are compiled. Test code is compiled, not run hot: optimising
# it costs more build time than it saves. -pthread, which the toolkit's flags bring, is on every
# test, so that all take one precompiled header.
set(VT_TEST_COMPILE_OPTIONS -O0 -g1 -pthread)

# Precompiled headers, each built once in a host target of its own and taken by every target
# compiled the same way: GCC takes a header only into units of the same optimisation and the
# same -fPIC or -fPIE. Libraries on the toolkit take vt_pch_wx (vt_wx_pch); every test program
# takes GoogleTest's, vt_pch_test, and those on the toolkit vt_pch_test_wx instead (vt_wx_pch).
# vt_pch_host(name [TEST] HEADERS h... [LIBS l...]); TEST compiles it as a test program's units.
function(vt_pch_host name)
  cmake_parse_arguments(H "TEST" "" "HEADERS;LIBS" ${ARGN})
  add_library(${name} OBJECT ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pch-host.cpp)
  vt_defaults(${name})
  target_link_libraries(${name} PRIVATE ${H_LIBS})
  target_precompile_headers(${name} PRIVATE ${H_HEADERS})
  if(H_TEST)
    target_include_directories(${name} PRIVATE ${VT_TEST_INCLUDE_DIR})
    # An object library is compiled -fPIC; the test programs' units are -fPIE.
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${name} PRIVATE ${VT_TEST_COMPILE_OPTIONS} -fPIE)
    target_link_libraries(${name} PRIVATE GTest::gtest Threads::Threads)
  endif()
endfunction()
vt_pch_host(vt_pch_wx HEADERS <wx/wx.h> LIBS vt_wx)
# The test programs' own header of the trees' paths (cmake/VtTreePaths.cmake) rides along.
set(VT_TEST_INCLUDE_DIR ${CMAKE_CURRENT_LIST_DIR}/test-include)
vt_pch_host(vt_pch_test TEST HEADERS <gtest/gtest.h> <TestTreePaths.h>)
vt_pch_host(vt_pch_test_wx TEST HEADERS <gtest/gtest.h> <wx/wx.h> <TestTreePaths.h> LIBS vt_wx)

function(vt_wx_pch target)
  get_target_property(host ${target} PRECOMPILE_HEADERS_REUSE_FROM)
  if(host STREQUAL "vt_pch_test")
    set_property(TARGET ${target} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM vt_pch_test_wx)
    add_dependencies(${target} vt_pch_test_wx)
  else()
    target_precompile_headers(${target} REUSE_FROM vt_pch_wx)
  endif()
endfunction()

# Every test starts the toolkit without the accessibility bus and without probing OpenGL: the
# windows draw through cairo either way, and both cost more than most cases take. Scroll bars
# are the classic ones that take their place beside the rows, as on the system the driver is
# made for; overlay scroll bars fade in and out, repainting their window for a third of a second.
# CUPS clients of the tests reach no scheduler but the private ones the tests start.
set(VT_TEST_ENVIRONMENT "NO_AT_BRIDGE=1;GDK_GL=disable;GTK_OVERLAY_SCROLLING=0;CUPS_SERVER=/nonexistent/veltrope-tests/cups.sock")

# vt_test(name SOURCES a.cpp b.cpp LIBS x y [TIMEOUT seconds] [BY_SUITE | EACH_CASE]
#         [OWN_DISPLAY_SUITES Suite ...] [COST seconds])
# A GoogleTest program in build/bin. After each link its cases are listed and CTest gets one
# entry for the whole program, "<name>" (cmake/VtTestSuites.cmake); with BY_SUITE one per test
# suite, "<name>.<Suite>", for programs that take seconds in all; with EACH_CASE one per case,
# for programs whose cases take seconds each. TIMEOUT is each entry's. OWN_DISPLAY_SUITES are
# entries of their own on a display of their own (scripts/own-display.sh): they follow the
# keyboard focus or count paints, which a window of a test running beside them takes or causes;
# "Suite@1280x720x24" gives a suite's display that screen.
# COST, about how long an entry takes, lets CTest start the long ones first before it has timed
# a run of its own.
function(vt_test name)
  cmake_parse_arguments(T "BY_SUITE;EACH_CASE" "TIMEOUT;COST" "SOURCES;LIBS;OWN_DISPLAY_SUITES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  vt_defaults(${name})
  target_compile_options(${name} PRIVATE ${VT_TEST_COMPILE_OPTIONS})
  target_precompile_headers(${name} REUSE_FROM vt_pch_test)
  target_include_directories(${name} PRIVATE ${VT_TEST_INCLUDE_DIR})
  set_property(GLOBAL APPEND PROPERTY VT_TEST_TARGETS ${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  set(mode WHOLE)
  if(T_BY_SUITE)
    set(mode SUITES)
  endif()
  if(T_EACH_CASE)
    set(mode CASES)
  endif()
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites")
  string(CONCAT props
    "set(VT_WORKING_DIR [==[${VT_BIN_DIR}]==])\n"
    "set(VT_TIMEOUT ${T_TIMEOUT})\n"
    "set(VT_COST [==[${T_COST}]==])\n"
    "set(VT_ENVIRONMENT [==[${VT_TEST_ENVIRONMENT}]==])\n"
    "set(VT_MODE ${mode})\n"
    "set(VT_OWN_DISPLAY_SUITES [==[${T_OWN_DISPLAY_SUITES}]==])\n"
    "set(VT_OWN_DISPLAY [==[${PROJECT_SOURCE_DIR}/scripts/own-display.sh]==])\n")
  file(WRITE "${base}_props.cmake" "${props}")
  # The entries are written after a link: a change of these properties or of the script relinks.
  file(READ "${VT_TEST_SUITES_SCRIPT}" script)
  string(MD5 props_hash "${props}${script}")
  add_custom_command(TARGET ${name} POST_BUILD
    BYPRODUCTS "${base}.cmake"
    COMMAND "${CMAKE_COMMAND}"
      -D "TEST_PROGRAM=${name}"
      -D "TEST_EXECUTABLE=$<TARGET_FILE:${name}>"
      -D "PROPS_FILE=${base}_props.cmake"
      -D "CTEST_FILE=${base}.cmake"
      -D "PROPS_HASH=${props_hash}"
      -P "${VT_TEST_SUITES_SCRIPT}"
    VERBATIM)
  file(WRITE "${base}_include.cmake"
    "if(EXISTS [==[${base}.cmake]==])\n"
    "  include([==[${base}.cmake]==])\n"
    "else()\n"
    "  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()

# A program registered whole runs in its own order; this runs it shuffled as well: its cases
# must not depend on their order.
function(vt_test_shuffled name)
  add_test(NAME ${name}_shuffled COMMAND ${name} --gtest_shuffle --gtest_random_seed=24
    WORKING_DIRECTORY ${VT_BIN_DIR})
  set_tests_properties(${name}_shuffled PROPERTIES TIMEOUT 600 ENVIRONMENT "${VT_TEST_ENVIRONMENT}")
endfunction()
