# cmake -DASSETS=<dir> -DCOPY=<dir> -DSCENE=<name> [-DSHOT=<png> -DWIDTH=<w> -DHEIGHT=<h>]
#       -P StartupSceneRun.cmake -- <program> <args...>
# Copies the assets folder to COPY with SCENE as the settings' startup scene, runs the program
# with "--assets COPY" added, and fails unless it exits with 0 and its report names SCENE as the
# active scene and counts no error. With SHOT the run is a window run that must leave a PNG of
# WIDTH x HEIGHT there; without a display it prints "no display; skipped" instead.
include(${CMAKE_CURRENT_LIST_DIR}/RunChecks.cmake)
if(DEFINED SHOT)
  orv_skip_without_display()
endif()

orv_command_after_separator(command)
file(REMOVE_RECURSE "${COPY}")
file(COPY "${ASSETS}/" DESTINATION "${COPY}")
set(settings "${COPY}/resources/ProjectSettings.json")
file(READ "${settings}" text)
string(JSON text SET "${text}" startupScene "\"${SCENE}\"")
file(WRITE "${settings}" "${text}")

list(APPEND command --assets "${COPY}")
set(report "\"activeScene\":\"${SCENE}\".*\"errors\":0[,}]")
if(DEFINED SHOT)
  file(REMOVE "${SHOT}")
  orv_run_and_check(command EXIT 0 OUTPUT "${report}" REFUSED_ERRORS "running headless"
                    REFUSED_BECAUSE "the run fell back to headless")
  orv_check_screenshot("${SHOT}" ${WIDTH} ${HEIGHT})
else()
  orv_run_and_check(command EXIT 0 OUTPUT "${report}")
endif()
