# cmake -DSHOT=<png> -DWIDTH=<w> -DHEIGHT=<h> [-DFRESH_DIR=<dir>] [-DEXPECT_OUTPUT=<regex>]
#       -P WindowRun.cmake -- <program> <args...>
# Runs the game in a window and fails unless it exits with 0, its output matches the regex and
# it leaves a PNG of WIDTH x HEIGHT at SHOT. FRESH_DIR (the run's data folder) is emptied first,
# so that no saved progress of an earlier run changes what this one shows. Without a display it prints "no display; skipped" (the test's skip marker) instead.
include(${CMAKE_CURRENT_LIST_DIR}/RunChecks.cmake)
orv_skip_without_display()

orv_command_after_separator(command)
file(REMOVE "${SHOT}")
if(DEFINED FRESH_DIR)
  file(REMOVE_RECURSE "${FRESH_DIR}")
endif()
orv_run_and_check(command EXIT 0 OUTPUT "${EXPECT_OUTPUT}"
                  REFUSED_ERRORS "running headless" REFUSED_BECAUSE "the run fell back to headless")
orv_check_screenshot("${SHOT}" ${WIDTH} ${HEIGHT})
