# cmake -DEXPECT_EXIT=<code> [-DEXPECT_OUTPUT=<regex>] -P ExpectRun.cmake -- <program> <args...>
# Runs the program and fails unless it exits with that code and its output matches the regex.
include(${CMAKE_CURRENT_LIST_DIR}/RunChecks.cmake)

orv_command_after_separator(command)
orv_run_and_check(command EXIT "${EXPECT_EXIT}" OUTPUT "${EXPECT_OUTPUT}")
