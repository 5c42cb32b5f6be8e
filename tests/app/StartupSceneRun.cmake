# cmake -DASSETS=<dir> -DCOPY=<dir> -DSCENE=<name> [-DFRESH_DIR=<dir>]
#       -P StartupSceneRun.cmake -- <program> <args...>
# Copies the assets folder ASSETS to COPY (emptied first) with SCENE as the settings'
# startupScene, runs the program (whose arguments name COPY as its assets folder, with
# --report), and fails unless it exits with 0 and reports SCENE as the active scene and no
# error. FRESH_DIR (the run's data folder) is emptied first, so no earlier run's progress counts.
include(${CMAKE_CURRENT_LIST_DIR}/RunChecks.cmake)

orv_command_after_separator(command)
file(REMOVE_RECURSE "${COPY}")
file(COPY "${ASSETS}/" DESTINATION "${COPY}")
if(DEFINED FRESH_DIR)
  file(REMOVE_RECURSE "${FRESH_DIR}")
endif()

set(settings_file "${COPY}/resources/ProjectSettings.json")
file(READ "${settings_file}" settings)
string(JSON settings SET "${settings}" startupScene "\"${SCENE}\"")
file(WRITE "${settings_file}" "${settings}")

# The report's keys come in alphabetical order: the active scene, then the error count.
orv_run_and_check(command EXIT 0 OUTPUT "\"activeScene\":\"${SCENE}\".*\"errors\":0[,}]")
