# SPDX-License-Identifier: GPL-3.0-or-later
# Warnings and string hygiene shared by every target of ours.
add_library(sonaveld_options INTERFACE)
# Beyond -Wall -Wextra: names that hide others, polymorphic classes without a virtual destructor,
# overloads that hide a base class's virtual functions, and overriders not marked `override`.
# GCC and clang both know these four.
target_compile_options(sonaveld_options INTERFACE
    -Wall -Wextra -Wpedantic
    -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override)
target_compile_definitions(sonaveld_options INTERFACE
    QT_NO_CAST_TO_ASCII
    QT_RESTRICTED_CAST_FROM_ASCII
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    SONAVELD_APP_ID="${SONAVELD_APP_ID}")

# Debian's hardening, as dpkg-buildflags gives it with hardening=+all: stack protector and
# stack clash protection, control-flow protection, format checks, fortified string and memory
# functions (they need the optimiser, so not in debug builds), position-independent executables,
# and relocations read-only before main runs (full RELRO with immediate binding).
option(SONAVELD_HARDENING "Build with Debian's hardening flags" ON)
if(SONAVELD_HARDENING)
    include(CheckPIESupported)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    target_compile_options(sonaveld_options INTERFACE
        -fstack-protector-strong -fstack-clash-protection -fcf-protection
        -Wformat -Werror=format-security)
    target_compile_definitions(sonaveld_options INTERFACE
        $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    target_link_options(sonaveld_options INTERFACE LINKER:-z,relro LINKER:-z,now)
endif()

# How long one test may take, in seconds (the sanitizer presets give more: their builds are slower).
set(SONAVELD_TEST_TIMEOUT 120 CACHE STRING "Time limit of one test, in seconds")
math(EXPR SONAVELD_END_TO_END_TIMEOUT "${SONAVELD_TEST_TIMEOUT} * 3")

# Adds a QtTest executable to ctest. Usage: sonaveld_add_test(NAME src... LIBS libs...)
function(sonaveld_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENV;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE sonaveld_options Qt6::Test ${ARG_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    set(env QT_QPA_PLATFORM=offscreen ${ARG_ENV})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${SONAVELD_TEST_TIMEOUT})
    if(ARG_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
endfunction()

# The kinds of sound server the tests run against; scripts/with-test-services.sh starts one of
# each (scripts/sound-server.sh).
set(SONAVELD_SOUND_SERVERS pulseaudio pipewire)

# Adds a QtTest executable that needs a sound server and registers it once per kind of server,
# as NAME.KIND (labels "sound" and KIND), run through scripts/on-sound-server.sh. The tests of
# one server share it (its sink's volume, default and monitor), so they hold its lock; SERIAL
# ones also click on the shared X server and run alone.
# Usage: sonaveld_add_sound_test(NAME [SERIAL] SOURCES src... LIBS libs...)
function(sonaveld_add_sound_test name)
    cmake_parse_arguments(ARG "SERIAL" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE sonaveld_options Qt6::Test ${ARG_LIBS})
    foreach(kind IN LISTS SONAVELD_SOUND_SERVERS)
        add_test(NAME ${name}.${kind}
            COMMAND ${PROJECT_SOURCE_DIR}/scripts/on-sound-server.sh ${kind} $<TARGET_FILE:${name}>)
        set_tests_properties(${name}.${kind} PROPERTIES
            ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT ${SONAVELD_TEST_TIMEOUT}
            LABELS "sound;${kind}"
            RESOURCE_LOCK sonaveld_sound_${kind} RUN_SERIAL ${ARG_SERIAL})
    endforeach()
endfunction()

# A stripped install (the package's) of the installed file `path` (relative to the prefix) also
# drops the compilers' version notes, as Debian's own packaging does: nothing at run time reads
# them. Call it after the install() of that file.
function(sonaveld_install_without_comment path)
    install(CODE "
if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${path}\"
                    COMMAND_ERROR_IS_FATAL ANY)
endif()")
endfunction()
