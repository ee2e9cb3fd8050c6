# Run after a test program is linked (cmake -P): lists its cases and writes one CTest entry per
# test suite, "<program>.<Suite>", running that suite's cases in one process. A process start
# (loading wx, starting the toolkit, a server in a fixture) costs more than most cases take.
# A program whose cases each take seconds gets one entry per case, "<program>.<Suite>.<Case>".
#
# Inputs: TEST_PROGRAM (the target's name), TEST_EXECUTABLE, PROPS_FILE (written at configure
# time: the entries' working folder, timeout, environment, and whether each case is an entry),
# CTEST_FILE (the output).
cmake_minimum_required(VERSION 3.25)

include("${PROPS_FILE}")

execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${VT_WORKING_DIR}"
  TIMEOUT 60
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE listing_errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${result}):\n"
    "${listing}\n${listing_errors}")
endif()

# A bracket argument that the names cannot close.
function(vt_bracket text out)
  set(eq "=")
  while(text MATCHES "]${eq}]")
    string(APPEND eq "=")
  endwhile()
  set(${out} "[${eq}[${text}]${eq}]" PARENT_SCOPE)
endfunction()

# Lines are "Suite." (typed suites add "  # TypeParam = ...") followed by "  Case" lines; a
# program's own main may print more, which matches neither form.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(groups "")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.( +#.*)?$")
    set(suite "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^  ([A-Za-z0-9_/]+)( +#.*)?$" AND NOT suite STREQUAL "")
    if(VT_EACH_CASE)
      list(APPEND groups "${suite}.${CMAKE_MATCH_1}")
    elseif(NOT "${suite}.*" IN_LIST groups)
      list(APPEND groups "${suite}.*")
    endif()
  endif()
endforeach()

vt_bracket("${VT_WORKING_DIR}" dir)
vt_bracket("${VT_ENVIRONMENT}" environment)
vt_bracket("${TEST_EXECUTABLE}" executable)
set(script "")
foreach(group IN LISTS groups)
  # Disabled cases stay out, as they would in a run of the whole program.
  if(group MATCHES "(^|/|\\.)DISABLED_")
    continue()
  endif()
  string(REGEX REPLACE "\\.\\*$" "" shown "${group}")
  vt_bracket("${TEST_PROGRAM}.${shown}" name)
  vt_bracket("--gtest_filter=${group}" filter)
  string(REGEX REPLACE "\\..*$" "" suite_of_group "${group}")
  set(serial "")
  if(suite_of_group IN_LIST VT_FOCUS_SUITES)
    set(serial " RUN_SERIAL TRUE")
  endif()
  string(APPEND script
    "add_test(${name} ${executable} ${filter})\n"
    "set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${dir} "
    "TIMEOUT ${VT_TIMEOUT} ENVIRONMENT ${environment}${serial})\n")
endforeach()
if(script STREQUAL "")
  vt_bracket("${TEST_PROGRAM}_HAS_NO_CASES" name)
  string(APPEND script "add_test(${name} ${name})\n")
endif()
file(WRITE "${CTEST_FILE}" "${script}")
