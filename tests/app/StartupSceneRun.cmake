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
orv_copy_assets_with_setting("${ASSETS}" "${COPY}" startupScene "${SCENE}")

list(APPEND command --assets "${COPY}")
set(report "\"activeScene\":\"${SCENE}\".*\"errors\":0[,}]")
if(DEFINED SHOT)
  orv_window_run_and_check(command "${SHOT}" ${WIDTH} ${HEIGHT} OUTPUT "${report}")
else()
  orv_run_and_check(command EXIT 0 OUTPUT "${report}")
endif()
