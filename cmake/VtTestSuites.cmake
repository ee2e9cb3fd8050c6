# Run after a test program is linked (cmake -P): lists its cases and writes its CTest entries.
# A process start (loading wx, starting the toolkit, a server in a fixture) costs more than most
# cases take, so by default the whole program is one entry, "<program>". A long program gets one
# entry per test suite, "<program>.<Suite>" (VT_MODE SUITES), and a program whose cases take
# seconds each one per case, "<program>.<Suite>.<Case>" (VT_MODE CASES). Suites that need a
# display of their own are entries of their own, run through VT_OWN_DISPLAY.
#
# Inputs: TEST_PROGRAM (the target's name), TEST_EXECUTABLE, PROPS_FILE (written at configure
# time: the entries' working folder, timeout, cost, environment, mode, the suites with a display
# of their own and the program that gives them one), CTEST_FILE (the output).
cmake_minimum_required(VERSION 3.25)

include("${PROPS_FILE}")

# A suite with a display of its own may name its screen: "Suite@1280x720x24".
set(own_display_suites "")
foreach(entry IN LISTS VT_OWN_DISPLAY_SUITES)
  if(entry MATCHES "^([^@]+)@(.+)$")
    list(APPEND own_display_suites "${CMAKE_MATCH_1}")
    set("screen_of_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
  else()
    list(APPEND own_display_suites "${entry}")
  endif()
endforeach()
set(VT_OWN_DISPLAY_SUITES "${own_display_suites}")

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
set(suites "")
set(groups "")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.( +#.*)?$")
    set(suite "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^  ([A-Za-z0-9_/]+)( +#.*)?$" AND NOT suite STREQUAL "")
    set(case "${CMAKE_MATCH_1}")
    # Disabled cases stay out, as they would in a run of the whole program.
    if("${suite}.${case}" MATCHES "(^|/|\\.)DISABLED_")
      continue()
    endif()
    if(NOT suite IN_LIST suites)
      list(APPEND suites "${suite}")
    endif()
    if(VT_MODE STREQUAL "CASES")
      list(APPEND groups "${suite}.${case}")
    elseif(NOT "${suite}.*" IN_LIST groups AND (VT_MODE STREQUAL "SUITES" OR suite IN_LIST VT_OWN_DISPLAY_SUITES))
      list(APPEND groups "${suite}.*")
    endif()
  endif()
endforeach()

# The whole program but the suites with a display of their own comes first.
if(VT_MODE STREQUAL "WHOLE")
  set(own_display_groups "")
  set(shared "")
  foreach(suite IN LISTS suites)
    if(suite IN_LIST VT_OWN_DISPLAY_SUITES)
      list(APPEND own_display_groups "${suite}.*")
    else()
      list(APPEND shared "${suite}")
    endif()
  endforeach()
  if(shared)
    if(own_display_groups)
      list(JOIN own_display_groups ":" excluded)
      list(PREPEND groups "-${excluded}")
    else()
      list(PREPEND groups "*")
    endif()
  endif()
endif()

vt_bracket("${VT_WORKING_DIR}" dir)
vt_bracket("${VT_ENVIRONMENT}" environment)
vt_bracket("${TEST_EXECUTABLE}" executable)
set(cost "")
if(NOT VT_COST STREQUAL "")
  set(cost " COST ${VT_COST}")
endif()
set(script "")
foreach(group IN LISTS groups)
  if(group STREQUAL "*" OR group MATCHES "^-")
    set(shown "${TEST_PROGRAM}")
  else()
    string(REGEX REPLACE "\\.\\*$" "" shown "${TEST_PROGRAM}.${group}")
  endif()
  vt_bracket("${shown}" name)
  vt_bracket("--gtest_filter=${group}" filter)
  string(REGEX REPLACE "\\..*$" "" suite_of_group "${group}")
  set(command "${executable}")
  if(suite_of_group IN_LIST VT_OWN_DISPLAY_SUITES)
    vt_bracket("${VT_OWN_DISPLAY}" own_display)
    set(command "${own_display} ${executable}")
    if(DEFINED "screen_of_${suite_of_group}")
      vt_bracket("${screen_of_${suite_of_group}}" screen)
      set(command "${own_display} --screen ${screen} ${executable}")
    endif()
  endif()
  string(APPEND script
    "add_test(${name} ${command} ${filter})\n"
    "set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${dir} "
    "TIMEOUT ${VT_TIMEOUT} ENVIRONMENT ${environment}${cost})\n")
endforeach()
if(script STREQUAL "")
  vt_bracket("${TEST_PROGRAM}_HAS_NO_CASES" name)
  string(APPEND script "add_test(${name} ${name})\n")
endif()
file(WRITE "${CTEST_FILE}" "${script}")
