# What the process-level checks of orv-game share (ExpectRun.cmake, WindowRun.cmake,
# StartupSceneRun.cmake): reading the command after "--", judging its exit code and output and
# its screenshot, and preparing a copy of the assets with another setting.

# Sets <out_var> to the words after "--" on the `cmake -P` command line: the program and its
# arguments. Fails when there are none.
function(orv_command_after_separator out_var)
  set(command)
  set(seen_separator FALSE)
  math(EXPR last "${CMAKE_ARGC} - 1")
  foreach(i RANGE 1 ${last})
    if(seen_separator)
      list(APPEND command "${CMAKE_ARGV${i}}")
    elseif(CMAKE_ARGV${i} STREQUAL "--")
      set(seen_separator TRUE)
    endif()
  endforeach()
  if(NOT command)
    get_filename_component(script "${CMAKE_SCRIPT_MODE_FILE}" NAME_WE)
    message(FATAL_ERROR "${script}: no command after --")
  endif()
  set(${out_var} "${command}" PARENT_SCOPE)
endfunction()

# orv_run_and_check(<command-var> EXIT <code> [OUTPUT <regex>]
#                   [REFUSED_ERRORS <regex> REFUSED_BECAUSE <text>])
# Runs the command in <command-var>, shows what it printed, and fails unless it exits with
# <code>, its stderr does not match REFUSED_ERRORS (the failure then says REFUSED_BECAUSE), and
# its output (stdout, then stderr) matches OUTPUT. An empty or absent regex checks nothing.
function(orv_run_and_check command_var)
  cmake_parse_arguments(PARSE_ARGV 1 check "" "EXIT;OUTPUT;REFUSED_ERRORS;REFUSED_BECAUSE" "")
  execute_process(COMMAND ${${command_var}} RESULT_VARIABLE code OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  message("exit code: ${code}\nstdout:\n${out}\nstderr:\n${err}")
  if(NOT code STREQUAL "${check_EXIT}")
    message(FATAL_ERROR "expected exit code ${check_EXIT}, got ${code}")
  endif()
  if(NOT "${check_REFUSED_ERRORS}" STREQUAL "" AND "${err}" MATCHES "${check_REFUSED_ERRORS}")
    message(FATAL_ERROR "${check_REFUSED_BECAUSE}")
  endif()
  if(NOT "${check_OUTPUT}" STREQUAL "" AND NOT "${out}${err}" MATCHES "${check_OUTPUT}")
    message(FATAL_ERROR "output does not match: ${check_OUTPUT}")
  endif()
endfunction()

# orv_check_screenshot(<png> <width> <height>)
# Fails unless <png> exists and is a PNG of that size.
function(orv_check_screenshot shot expected_width expected_height)
  if(NOT EXISTS "${shot}")
    message(FATAL_ERROR "no screenshot at ${shot}")
  endif()
  # A PNG starts with its 8-byte signature, then the IHDR chunk: length, type, width, height
  # (big-endian 32-bit each).
  file(READ "${shot}" signature LIMIT 8 HEX)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${shot} is not a PNG (starts with ${signature})")
  endif()
  file(READ "${shot}" size_hex OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${size_hex}" 0 8 width_hex)
  string(SUBSTRING "${size_hex}" 8 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT width EQUAL expected_width OR NOT height EQUAL expected_height)
    message(FATAL_ERROR "the screenshot is ${width}x${height}, the window ${expected_width}x${expected_height}")
  endif()
  message("screenshot ${width}x${height}")
endfunction()

# orv_window_run_and_check(<command-var> <png> <width> <height> [OUTPUT <regex>])
# A window run: removes <png>, then runs the command in <command-var> as orv_run_and_check does,
# and fails unless it exits with 0, did not fall back to headless, its output matches OUTPUT and
# it left a PNG of <width> x <height> at <png>.
function(orv_window_run_and_check command_var shot width height)
  cmake_parse_arguments(PARSE_ARGV 4 window "" "OUTPUT" "")
  file(REMOVE "${shot}")
  orv_run_and_check(${command_var} EXIT 0 OUTPUT "${window_OUTPUT}"
                    REFUSED_ERRORS "running headless" REFUSED_BECAUSE "the run fell back to headless")
  orv_check_screenshot("${shot}" ${width} ${height})
endfunction()

# orv_copy_assets_with_setting(<from> <to> <key> <name>)
# Copies the assets folder <from> afresh to <to> and sets <key> of its settings
# (resources/ProjectSettings.json) to the string <name>. Fails when the settings have no <key>.
function(orv_copy_assets_with_setting from to key name)
  file(REMOVE_RECURSE "${to}")
  file(COPY "${from}/" DESTINATION "${to}")
  set(settings_file "${to}/resources/ProjectSettings.json")
  file(READ "${settings_file}" settings)
  string(JSON type ERROR_VARIABLE missing TYPE "${settings}" ${key})
  if(missing)
    message(FATAL_ERROR "no ${key} to set in ${settings_file}")
  endif()
  string(JSON settings SET "${settings}" ${key} "\"${name}\"")
  file(WRITE "${settings_file}" "${settings}")
endfunction()

# Ends the calling script with the window tests' skip marker, "no display; skipped", when there
# is no display to open a window on. A macro, so that its return() leaves the caller.
macro(orv_skip_without_display)
  if("$ENV{DISPLAY}" STREQUAL "" AND "$ENV{WAYLAND_DISPLAY}" STREQUAL "")
    message("no display; skipped")
    return()
  endif()
endmacro()
