# cmake -DSHOT=<png> -DWIDTH=<w> -DHEIGHT=<h> [-DFRESH_DIR=<dir>] [-DEXPECT_OUTPUT=<regex>]
#       -P WindowRun.cmake -- <program> <args...>
# Runs the game in a window and fails unless it exits with 0, its output matches the regex and
# it leaves a PNG of WIDTH x HEIGHT at SHOT. FRESH_DIR (the run's data folder) is emptied first,
# so that no saved progress of an earlier run changes what this one shows. With
# -DSPLASH_SCENE=<name> -DASSETS=<dir> -DASSETS_COPY=<dir>, the assets are copied afresh to
# ASSETS_COPY with that splash scene in the settings (the program's arguments point there).
# Without a display it prints "no display; skipped" (the test's skip marker) instead.
if("$ENV{DISPLAY}" STREQUAL "" AND "$ENV{WAYLAND_DISPLAY}" STREQUAL "")
  message("no display; skipped")
  return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/RunChecks.cmake)

orv_command_after_separator(command)
file(REMOVE "${SHOT}")
if(DEFINED FRESH_DIR)
  file(REMOVE_RECURSE "${FRESH_DIR}")
endif()
if(DEFINED SPLASH_SCENE)
  file(REMOVE_RECURSE "${ASSETS_COPY}")
  file(COPY "${ASSETS}/" DESTINATION "${ASSETS_COPY}")
  set(settings_file "${ASSETS_COPY}/resources/ProjectSettings.json")
  file(READ "${settings_file}" settings)
  string(REGEX REPLACE "\"splashScene\": *(null|\"[^\"]*\")" "\"splashScene\": \"${SPLASH_SCENE}\""
         settings "${settings}")
  if(NOT settings MATCHES "\"splashScene\": \"${SPLASH_SCENE}\"")
    message(FATAL_ERROR "no splashScene to set in ${settings_file}")
  endif()
  file(WRITE "${settings_file}" "${settings}")
endif()
orv_run_and_check(command EXIT 0 OUTPUT "${EXPECT_OUTPUT}"
                  REFUSED_ERRORS "running headless" REFUSED_BECAUSE "the run fell back to headless")
if(NOT EXISTS "${SHOT}")
  message(FATAL_ERROR "no screenshot at ${SHOT}")
endif()

# A PNG starts with its 8-byte signature, then the IHDR chunk: length, type, width, height
# (big-endian 32-bit each).
file(READ "${SHOT}" signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${SHOT} is not a PNG (starts with ${signature})")
endif()
file(READ "${SHOT}" size_hex OFFSET 16 LIMIT 8 HEX)
string(SUBSTRING "${size_hex}" 0 8 width_hex)
string(SUBSTRING "${size_hex}" 8 8 height_hex)
math(EXPR width "0x${width_hex}")
math(EXPR height "0x${height_hex}")
if(NOT width EQUAL WIDTH OR NOT height EQUAL HEIGHT)
  message(FATAL_ERROR "the screenshot is ${width}x${height}, the window ${WIDTH}x${HEIGHT}")
endif()
message("screenshot ${width}x${height}")
