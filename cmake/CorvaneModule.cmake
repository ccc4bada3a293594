# corvane_add_tests(<module> SOURCES <files...> [LIBRARIES <targets...>] [DATA_DIR <dir>]
#                   [PER_SUITE])
#
# Builds the test executable corvane_<module>_tests from the module's tests/ folder, links GoogleTest,
# the module and the shared test support, and registers its tests with CTest. Fixtures in
# tests/data (or DATA_DIR) are found through CORVANE_<MODULE>_TEST_DIR, a path relative to the source
# tree (test_support::sourcePath resolves it), so that the test objects compile the same in every
# checkout and the compiler cache serves them to another clone. The tests see the module's
# private headers in src/ the way its own sources do, so that include/ holds only what other
# modules use. PER_SUITE registers each suite as a CTest test of its own (see
# corvane_discover_tests).
function(corvane_add_tests module)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "PER_SUITE" "DATA_DIR" "SOURCES;LIBRARIES")
  if(NOT ARG_DATA_DIR)
    set(ARG_DATA_DIR "${CMAKE_CURRENT_SOURCE_DIR}/data")
  endif()
  file(RELATIVE_PATH data_dir "${PROJECT_SOURCE_DIR}" "${ARG_DATA_DIR}")
  set(target corvane_${module}_tests)
  add_executable(${target} ${ARG_SOURCES})
  # Test sources spend most of their compile time in the same GoogleTest and module headers: compiled
  # in batches, a cold build of the tests takes a third of the time.
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON)
  string(TOUPPER "${module}" module_upper)
  target_compile_definitions(${target} PRIVATE
    CORVANE_${module_upper}_TEST_DIR="${data_dir}")
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/src/${module}/src")
  target_link_libraries(${target} PRIVATE corvane::${module} corvane::test_support ${ARG_LIBRARIES}
                        corvane::test_main corvane_warnings)
  set(per_suite "")
  if(ARG_PER_SUITE)
    set(per_suite PER_SUITE)
  endif()
  corvane_discover_tests(${target} WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" ${per_suite})
endfunction()

# corvane_precompile_json(<target>)
#
# nlohmann/json.hpp preprocesses to about 100,000 lines, and most sources of the templated
# generators include it to fill their template data: compiling it once per target instead of once
# per source saves most of their build time.
function(corvane_precompile_json target)
  target_precompile_headers(${target} PRIVATE <nlohmann/json.hpp>)
endfunction()
