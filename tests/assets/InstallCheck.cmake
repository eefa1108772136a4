# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks the desktop integration: the menu entry
# names the installed program and the icon, and the icon is there in each hicolor size.
# Usage: cmake -DBUILD_DIR=<build> -DPREFIX=<scratch> -P InstallCheck.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(entry ${PREFIX}/share/applications/sonaveld.desktop)
if(NOT EXISTS ${entry})
    message(FATAL_ERROR "no desktop entry at ${entry}")
endif()
file(STRINGS ${entry} lines)
foreach(expected "[Desktop Entry]" "Type=Application" "Name=Guitar Sonaveld" "Exec=sonaveld"
                 "Icon=sonaveld")
    if(NOT expected IN_LIST lines)
        message(FATAL_ERROR "desktop entry lacks \"${expected}\"")
    endif()
endforeach()
if(NOT EXISTS ${PREFIX}/bin/sonaveld)
    message(FATAL_ERROR "the program is not installed where Exec finds it")
endif()

foreach(size 16 32 48 256)
    set(icon ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/sonaveld.png)
    if(NOT EXISTS ${icon})
        message(FATAL_ERROR "no ${size}x${size} icon")
    endif()
    # PNG signature, then IHDR's width and height.
    file(READ ${icon} head LIMIT 24 HEX)
    math(EXPR side_hex "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING ${side_hex} 2 -1 side_hex)
    string(LENGTH ${side_hex} len)
    while(len LESS 8)
        string(PREPEND side_hex 0)
        math(EXPR len "${len} + 1")
    endwhile()
    if(NOT head STREQUAL "89504e470d0a1a0a0000000d49484452${side_hex}${side_hex}")
        message(FATAL_ERROR "${icon} is not a ${size}x${size} PNG (${head})")
    endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
