# Run by ctest through the include file corvane_discover_tests writes, with its corvane_test_*
# variables set: lists the program's test cases, writes their CTest registrations to
# corvane_test_list_file when that is older than the program or than these scripts, and includes it.

# ctest reads its files under the oldest policies; include() keeps this setting to this file.
cmake_policy(VERSION 3.25)

# Registers one CTest test running the cases <filter> selects.
function(corvane_register_test output name filter)
  string(APPEND ${output}
    "add_test([==[${name}]==] [==[${corvane_test_program}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY "
    "[==[${corvane_test_directory}]==] SKIP_RETURN_CODE 77)\n")
  set(${output} "${${output}}" PARENT_SCOPE)
endfunction()

function(corvane_write_test_list)
  execute_process(COMMAND "${corvane_test_program}" --gtest_list_tests
    WORKING_DIRECTORY "${corvane_test_directory}"
    OUTPUT_VARIABLE listing RESULT_VARIABLE status TIMEOUT 60)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${corvane_test_program} --gtest_list_tests failed (${status}):\n${listing}")
  endif()
  # Parameter comments ("  # GetParam() = ...") may hold any text; names hold no ';' or brackets.
  string(REGEX REPLACE " *#[^\n]*" "" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(registrations "")
  set(per_case_suite "")
  set(other_suites FALSE)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ].*)\\.$")
      set(per_case_suite "${CMAKE_MATCH_1}")
      string(REGEX REPLACE "/.*" "" instantiation "${per_case_suite}")
      if(NOT per_case_suite MATCHES "/" OR NOT instantiation IN_LIST corvane_per_case_instantiations)
        if(corvane_test_per_suite)
          corvane_register_test(registrations "${corvane_test_target}.${per_case_suite}"
                                "${per_case_suite}.*")
        else()
          set(other_suites TRUE)
        endif()
        set(per_case_suite "")
      endif()
    elseif(line MATCHES "^  (.+)$" AND NOT per_case_suite STREQUAL "")
      corvane_register_test(registrations "${per_case_suite}.${CMAKE_MATCH_1}"
                            "${per_case_suite}.${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(other_suites)
    list(TRANSFORM corvane_per_case_instantiations APPEND "/*" OUTPUT_VARIABLE per_case_patterns)
    list(JOIN per_case_patterns ":" per_case_filter)
    corvane_register_test(registrations "${corvane_test_target}" "-${per_case_filter}")
  endif()
  file(WRITE "${corvane_test_list_file}" "${registrations}")
endfunction()

if(NOT EXISTS "${corvane_test_program}")
  add_test("${corvane_test_target}_NOT_BUILT" "${CMAKE_COMMAND}" -E false)
  return()
endif()
foreach(source IN ITEMS "${corvane_test_program}" "${corvane_test_include_file}"
                        "${CMAKE_CURRENT_LIST_FILE}")
  if(NOT EXISTS "${corvane_test_list_file}" OR "${source}" IS_NEWER_THAN "${corvane_test_list_file}")
    corvane_write_test_list()
    break()
  endif()
endforeach()
include("${corvane_test_list_file}")
