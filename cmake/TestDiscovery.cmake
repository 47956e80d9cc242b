# One ctest entry per test case, listed when ctest starts rather than at build time, so that the listing
# always matches the program and runs in the environment of the tests (a sanitizer build's options
# included); each list is kept until its program is rebuilt.
include(GoogleTest)

# Every test of a GoogleTest program, named PREFIX<Suite>.<Test> (PREFIX<Instance>/<Suite>.<Test>/<name>
# for a parameterised one), with the given labels. The names leave out the printed parameter values,
# which may be addresses that change from run to run. Tests that share something outside the process
# (a fixed TCP port) name it as their LOCK, so that ctest never runs two of them at once.
#   discover_gtests(TARGET PREFIX name-prefix LABELS label... [LOCK resource])
function(discover_gtests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX;LOCK" "LABELS")
  gtest_discover_tests(${target} TEST_PREFIX "${arg_PREFIX}" DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES TEST_LIST ${target}_TESTS)
  # Its PROPERTIES cannot carry a list, so the labels are set on the listed tests by a file of their own,
  # which ctest reads after the listing.
  set(labels_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_labels.cmake")
  set(lock "")
  if(arg_LOCK)
    set(lock " RESOURCE_LOCK [==[${arg_LOCK}]==]")
  endif()
  file(WRITE "${labels_file}"
    "if(${target}_TESTS)\n"
    "  set_tests_properties(\${${target}_TESTS} PROPERTIES LABELS [==[${arg_LABELS}]==]${lock})\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${labels_file}")
endfunction()

# Every test function of a Qt Test program, named PREFIX<function>, with the given labels; each runs on the
# offscreen platform. A data-driven function runs all its rows in one test: a process per row would cost
# more in starting the application than most rows take.
#   discover_qt_tests(TARGET PREFIX name-prefix LABELS label... [LOCK resource])
function(discover_qt_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX;LOCK" "LABELS")
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}")
  file(GENERATE OUTPUT "${base}_include.cmake" CONTENT
"set(program [==[$<TARGET_FILE:${target}>]==])
set(prefix [==[${arg_PREFIX}]==])
set(labels [==[${arg_LABELS}]==])
set(lock [==[${arg_LOCK}]==])
set(list_file [==[${base}_tests.cmake]==])
set(cmake_command [==[${CMAKE_COMMAND}]==])
set(including_file \"\${CMAKE_CURRENT_LIST_FILE}\")
include([==[${CMAKE_CURRENT_FUNCTION_LIST_DIR}/QtTestList.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()
