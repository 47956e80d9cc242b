# Run by ctest before the tests (see TestDiscovery.cmake), with program, prefix, labels, list_file,
# cmake_command and including_file set: writes list_file, one add_test per function that
# `program -functions` lists, and includes it.
if(NOT EXISTS "${program}")
  add_test("${prefix}NOT_BUILT" "${program}") # fails, naming the missing program
  return()
endif()

# Listed again when the program, this script or the names and labels asked for (in the including file)
# are newer than the list.
set(list_is_current FALSE)
if(EXISTS "${list_file}")
  set(list_is_current TRUE)
endif()
foreach(source "${program}" "${CMAKE_CURRENT_LIST_FILE}" "${including_file}")
  if(NOT "${list_file}" IS_NEWER_THAN "${source}")
    set(list_is_current FALSE)
  endif()
endforeach()
if(NOT list_is_current)
  execute_process(COMMAND "${cmake_command}" -E env QT_QPA_PLATFORM=offscreen "${program}" -functions
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Listing the tests of ${program} failed (${status}):\n${errors}")
  endif()
  # A function passes the program's set-up and clean-up besides its own rows: one that passes no row of
  # its own and skips one was skipped. A failure is never a skip.
  set(skip [==[Totals: [0-2] passed, 0 failed, [1-9][0-9]* skipped]==])
  string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" functions "${listing}")
  set(script "")
  set(lock_property "")
  if(lock)
    set(lock_property " RESOURCE_LOCK [==[${lock}]==]")
  endif()
  foreach(function IN LISTS functions)
    string(REPLACE "()" "" function "${function}")
    string(APPEND script
      "add_test([==[${prefix}${function}]==] [==[${program}]==] ${function})\n"
      "set_tests_properties([==[${prefix}${function}]==] PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen "
      "LABELS [==[${labels}]==] SKIP_REGULAR_EXPRESSION [==[${skip}]==]${lock_property})\n")
  endforeach()
  file(WRITE "${list_file}" "${script}")
endif()
include("${list_file}")
