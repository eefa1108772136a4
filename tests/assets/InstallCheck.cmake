# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix, as a user installing to ~/.local would, and checks
# the tree: the program, its menu entry and metainfo under the application id, the icon in every
# hicolor size (and at @2), the manual, the licence, the sound module the program opens after its
# first frame. Also that no program, in the build tree or installed, looks for libraries in the
# current folder (an empty RUNPATH entry), and that the installed ones carry no RUNPATH at all.
# Usage: cmake -DBUILD_DIR=<build> -DPREFIX=<scratch> -DAPP_ID=<id> -DLIBDIR=<lib folder>
#        -P InstallCheck.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

function(require path)
    if(NOT EXISTS ${PREFIX}/${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endfunction()

function(require_lines path)
    file(STRINGS ${PREFIX}/${path} lines)
    foreach(expected IN LISTS ARGN)
        if(NOT expected IN_LIST lines)
            message(FATAL_ERROR "${path} lacks the line \"${expected}\"")
        endif()
    endforeach()
endfunction()

# The executable where the menu entry's Exec finds it on PATH, the pitch engine's command
# beside it, and the sound module it opens after its first frame in its private library folder.
require(bin/sonaveld)
require(bin/sonaveld-pitch)
require(${LIBDIR}/sonaveld/modules/sonaveld-pulse.so)

# The library search paths (RUNPATH or RPATH) that `elf` carries, as readelf shows them
# ("Library runpath: [a:b]"), or empty.
function(library_paths elf out)
    execute_process(COMMAND readelf -d ${elf} OUTPUT_VARIABLE dynamic COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "Library r[a-z]*path: [^\n]*" found "${dynamic}")
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

foreach(installed IN ITEMS bin/sonaveld ${LIBDIR}/sonaveld/modules/sonaveld-pulse.so)
    library_paths(${PREFIX}/${installed} installed_paths)
    if(installed_paths)
        message(FATAL_ERROR "the installed ${installed} carries ${installed_paths}")
    endif()
endforeach()

# Every executable or shared object of the build tree (by its ELF signature).
file(GLOB_RECURSE built LIST_DIRECTORIES false ${BUILD_DIR}/*)
list(FILTER built EXCLUDE REGEX "/CMakeFiles/|_autogen/|\\.(o|a|cpp|h|cmake|txt|json|png|d)$")
set(programs 0)
foreach(file IN LISTS built)
    file(READ ${file} magic LIMIT 4 HEX)
    if(NOT magic STREQUAL "7f454c46")
        continue()
    endif()
    math(EXPR programs "${programs} + 1")
    library_paths(${file} paths)
    foreach(entry IN LISTS paths)
        # An empty entry: the list is empty, starts or ends with ':' or holds "::".
        if(entry MATCHES "\\[\\]|\\[:|::|:\\]")
            message(FATAL_ERROR "${file} searches the current folder for libraries: ${entry}")
        endif()
    endforeach()
endforeach()
if(programs EQUAL 0)
    message(FATAL_ERROR "no programs found in ${BUILD_DIR}")
endif()

set(entry share/applications/${APP_ID}.desktop)
require(${entry})
require_lines(${entry} "[Desktop Entry]" "Type=Application" "Name=Guitar Sonaveld"
              "Exec=sonaveld" "Icon=${APP_ID}" "StartupWMClass=sonaveld")

set(metainfo share/metainfo/${APP_ID}.metainfo.xml)
require(${metainfo})
file(READ ${PREFIX}/${metainfo} xml)
foreach(expected "<id>${APP_ID}</id>"
                 "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
                 "<binary>sonaveld</binary>")
    string(FIND "${xml}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${metainfo} lacks ${expected}")
    endif()
endforeach()

# Each icon a PNG of its size: signature, then IHDR's width and height.
function(require_png path side)
    require(${path})
    file(READ ${PREFIX}/${path} head LIMIT 24 HEX)
    math(EXPR side_hex "${side}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING ${side_hex} 2 -1 side_hex)
    string(LENGTH ${side_hex} len)
    while(len LESS 8)
        string(PREPEND side_hex 0)
        math(EXPR len "${len} + 1")
    endwhile()
    if(NOT head STREQUAL "89504e470d0a1a0a0000000d49484452${side_hex}${side_hex}")
        message(FATAL_ERROR "${path} is not a ${side}x${side} PNG (${head})")
    endif()
endfunction()
foreach(size 16 32 48 256)
    set(dir share/icons/hicolor/${size}x${size})
    require_png(${dir}/apps/${APP_ID}.png ${size})
    math(EXPR double "${size} * 2")
    require_png(${dir}@2/apps/${APP_ID}.png ${double})
endforeach()

# The manual, gzip-compressed; the licence and change log.
require(share/man/man1/sonaveld.1.gz)
require(share/man/man1/sonaveld-pitch.1.gz)
file(READ ${PREFIX}/share/man/man1/sonaveld.1.gz magic LIMIT 2 HEX)
if(NOT magic STREQUAL "1f8b")
    message(FATAL_ERROR "the manual is not gzip-compressed")
endif()
require(share/doc/sonaveld/copyright)
require(share/doc/sonaveld/changelog.Debian.gz)
file(REMOVE_RECURSE ${PREFIX})
