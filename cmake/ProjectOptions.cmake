# SPDX-License-Identifier: GPL-3.0-or-later
# Warnings and string hygiene shared by every target of ours.
add_library(sonaveld_options INTERFACE)
target_compile_options(sonaveld_options INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(sonaveld_options INTERFACE
    QT_NO_CAST_TO_ASCII
    QT_RESTRICTED_CAST_FROM_ASCII
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    SONAVELD_APP_ID="${SONAVELD_APP_ID}")

# Adds a QtTest executable to ctest. Usage: sonaveld_add_test(NAME src... LIBS libs...)
function(sonaveld_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENV;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE sonaveld_options Qt6::Test ${ARG_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    set(env QT_QPA_PLATFORM=offscreen ${ARG_ENV})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 120)
    if(ARG_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
endfunction()
