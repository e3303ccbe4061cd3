# One ctest test per GoogleTest suite, for a test program whose every start
# is dear (a Windows program under Wine: most of a short test's time is the
# start). Read by ctest as it starts, like gtest_discover_tests' PRE_TEST
# mode, so a new suite is a new test at once:
#   gtestsuites(EMULATOR PROGRAM SERIAL)
# lists the program's tests and adds a test named as each suite, which runs
# every test of that suite in one process (--gtest_filter=SUITE.*); the
# suites whose names match the regular expression SERIAL run alone.
function(gtestsuites emulator program serial)
  if(NOT EXISTS "${program}")
    message(FATAL_ERROR "${program} is not built")
  endif()
  execute_process(COMMAND ${emulator} "${program}" --gtest_list_tests
    OUTPUT_VARIABLE listing RESULT_VARIABLE status TIMEOUT 300)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program} could not list its tests (${status}):\n${listing}")
  endif()
  # A suite's line starts in the first column and ends its name with a dot;
  # its tests follow, indented.
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(suites "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)\\.( |$)")
      list(APPEND suites "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(NOT suites)
    message(FATAL_ERROR "${program} listed no test suite:\n${listing}")
  endif()
  foreach(suite IN LISTS suites)
    add_test("${suite}" ${emulator} "${program}" "--gtest_filter=${suite}.*")
    if(suite MATCHES "${serial}")
      set_tests_properties("${suite}" PROPERTIES RUN_SERIAL TRUE)
    endif()
  endforeach()
endfunction()
