# cmake -DSHOT=<png> -DWIDTH=<w> -DHEIGHT=<h> [-DFRESH_DIR=<dir>] [-DEXPECT_OUTPUT=<regex>]
#       -P WindowRun.cmake -- <program> <args...>
# Runs the game in a window and fails unless it exits with 0, its output matches the regex and
# it leaves a PNG of WIDTH x HEIGHT at SHOT. FRESH_DIR (the run's data folder) is emptied first,
# so that no saved progress of an earlier run changes what this one shows. With
# -DSPLASH_SCENE=<name> -DASSETS=<dir> -DASSETS_COPY=<dir>, the assets are copied afresh to
# ASSETS_COPY with that splash scene in the settings (the program's arguments point there).
# Without a display it prints "no display; skipped" (the test's skip marker) instead.
include(${CMAKE_CURRENT_LIST_DIR}/RunChecks.cmake)
orv_skip_without_display()

orv_command_after_separator(command)
if(DEFINED FRESH_DIR)
  file(REMOVE_RECURSE "${FRESH_DIR}")
endif()
if(DEFINED SPLASH_SCENE)
  orv_copy_assets_with_setting("${ASSETS}" "${ASSETS_COPY}" splashScene "${SPLASH_SCENE}")
endif()
orv_window_run_and_check(command "${SHOT}" ${WIDTH} ${HEIGHT} OUTPUT "${EXPECT_OUTPUT}")
