# corvane_discover_tests(<target> WORKING_DIRECTORY <dir> [PER_SUITE])
#
# Registers the GoogleTest cases of <target> with CTest when ctest starts (the list is made again
# whenever the program is newer than it): one CTest test, named after the program, runs all its
# suites in one process, since starting a process costs more than most suites take (several times
# more when processes start in parallel on a virtual machine). The suites instantiated over a
# corpus of documents (`corvane_per_case_instantiations`) register one test per case instead, that
# is per document, so that `ctest -j` spreads their long runs. With PER_SUITE every other suite is
# a test of its own too, for programs whose suites together would take most of a `ctest -j` run
# in one process (the command tests, which start the program hundreds of times).
set(corvane_per_case_instantiations SharedDocuments Documents RealWorld Folders SlowDocuments)
set(corvane_register_tests_script "${CMAKE_CURRENT_LIST_DIR}/CorvaneRegisterTests.cmake")

function(corvane_discover_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "PER_SUITE" "WORKING_DIRECTORY" "")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(corvane_test_target [==[${target}]==])
set(corvane_test_program [==[$<TARGET_FILE:${target}>]==])
set(corvane_test_directory [==[${ARG_WORKING_DIRECTORY}]==])
set(corvane_test_list_file [==[${CMAKE_CURRENT_BINARY_DIR}/${target}_tests.cmake]==])
set(corvane_test_include_file [==[${include_file}]==])
set(corvane_per_case_instantiations [==[${corvane_per_case_instantiations}]==])
set(corvane_test_per_suite ${ARG_PER_SUITE})
include([==[${corvane_register_tests_script}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
