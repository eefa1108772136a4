# SPDX-License-Identifier: GPL-3.0-or-later
# The program loads libpulse only through its sound module: ldd lists no libpulse for the
# executable, and does for the module (so this check would see it if it were there).
# Usage: cmake -DPROGRAM=<sonaveld> -DMODULE=<sonaveld-pulse.so> -P LinkedLibrariesCheck.cmake
cmake_minimum_required(VERSION 3.25)
foreach(file PROGRAM MODULE)
    execute_process(COMMAND ldd ${${file}} OUTPUT_VARIABLE libraries RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "ldd ${${file}} failed: ${rc}")
    endif()
    string(FIND "${libraries}" "libpulse" at)
    if(file STREQUAL PROGRAM AND NOT at EQUAL -1)
        message(FATAL_ERROR "the program links libpulse at start:\n${libraries}")
    elseif(file STREQUAL MODULE AND at EQUAL -1)
        message(FATAL_ERROR "the sound module does not link libpulse:\n${libraries}")
    endif()
endforeach()
