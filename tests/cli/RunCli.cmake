# SPDX-License-Identifier: GPL-3.0-or-later
# Runs sonaveld-pitch on one file and checks its exit status, that standard error is one line
# matching ERROR (or empty when ERROR is unset), and that every output line matches LINE
# (and at least MIN_LINES of them, or none when MIN_LINES is 0).
# Usage: cmake -DCLI=<program> -DFILE=<wave> -DSTATUS=<n> [-DERROR=<regex>]
#              [-DLINE=<regex> -DMIN_LINES=<n>] -P RunCli.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CLI} ${FILE} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status STREQUAL STATUS)
    message(FATAL_ERROR "exit status ${status}, expected ${STATUS}; stderr: ${err}")
endif()
if(DEFINED ERROR)
    if(NOT err MATCHES "^${ERROR}\n$")
        message(FATAL_ERROR "standard error is not one line matching ${ERROR}: [${err}]")
    endif()
    if(NOT out STREQUAL "")
        message(FATAL_ERROR "output despite the error: ${out}")
    endif()
elseif(NOT err STREQUAL "")
    message(FATAL_ERROR "unexpected standard error: ${err}")
endif()
if(DEFINED MIN_LINES)
    string(REGEX REPLACE "\n$" "" out "${out}")
    if(out STREQUAL "")
        set(lines)
    else()
        string(REPLACE "\n" ";" lines "${out}")
    endif()
    list(LENGTH lines count)
    if(count LESS MIN_LINES OR (MIN_LINES EQUAL 0 AND count GREATER 0))
        message(FATAL_ERROR "${count} lines, expected ${MIN_LINES}: ${out}")
    endif()
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^${LINE}$")
            message(FATAL_ERROR "line does not match ${LINE}: [${line}]")
        endif()
    endforeach()
endif()
