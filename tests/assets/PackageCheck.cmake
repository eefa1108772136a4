# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build with CPack into a scratch folder and checks it: its
# dependencies, a stripped program without RUNPATH, and lintian reporting no errors; from a
# hardened optimised build (HARDENED true) also none of lintian's notes on missing hardening or
# the compilers' notes left in the program.
# Usage: cmake -DBUILD_DIR=<build> -DWORK=<scratch> [-DHARDENED=1] -P PackageCheck.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cpack failed: ${out}")
endif()
file(GLOB package ${WORK}/sonaveld_*.deb)
if(NOT package)
    message(FATAL_ERROR "cpack made no sonaveld_*.deb: ${out}")
endif()

function(field name out)
    execute_process(COMMAND dpkg-deb -f ${package} ${name} OUTPUT_VARIABLE value
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${out} "${value}" PARENT_SCOPE)
endfunction()
field(Depends depends)
field(Recommends recommends)
# The libraries the program links (found by dpkg-shlibdeps), the fonts its fonts are mapped to,
# the opener of its links.
foreach(expected "libqt6widgets6 " "libqt6gui6 " "libpulse0 " "zlib1g "
                 "fonts-liberation | fonts-liberation2" "fonts-dejavu-core" "xdg-utils")
    string(FIND "${depends}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "Depends lacks ${expected}: ${depends}")
    endif()
endforeach()
if(NOT recommends STREQUAL "pulseaudio | pipewire-pulse, qt6-translations-l10n")
    message(FATAL_ERROR "Recommends is \"${recommends}\"")
endif()

# Stripped: the program carries no symbol table.
execute_process(COMMAND dpkg-deb -x ${package} ${WORK}/tree COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND file ${WORK}/tree/usr/bin/sonaveld OUTPUT_VARIABLE kind
                COMMAND_ERROR_IS_FATAL ANY)
if(NOT kind MATCHES ", stripped")
    message(FATAL_ERROR "the packaged program is not stripped: ${kind}")
endif()
# It looks for its libraries only where the system keeps them: no RUNPATH (nor RPATH).
execute_process(COMMAND readelf -d ${WORK}/tree/usr/bin/sonaveld OUTPUT_VARIABLE dynamic
                COMMAND_ERROR_IS_FATAL ANY)
if(dynamic MATCHES "Library r[a-z]*path: [^\n]*")
    message(FATAL_ERROR "the packaged program carries ${CMAKE_MATCH_0}")
endif()

# The package is not uploaded to Debian's archive: no bug report for its changelog to close.
execute_process(COMMAND lintian --fail-on error --display-info
                        --suppress-tags initial-upload-closes-no-bugs ${package}
                RESULT_VARIABLE rc OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lintian found errors:\n${report}")
endif()
if(HARDENED AND report MATCHES "[^\n]*(hardening-[a-z-]+|binary-has-unneeded-section)[^\n]*")
    message(FATAL_ERROR "lintian: ${CMAKE_MATCH_0}\n${report}")
endif()
message(STATUS "lintian:\n${report}")
file(REMOVE_RECURSE ${WORK})
