# Shared build settings and helpers for every layer.

set(ORVANE_WARNINGS -Wall -Wextra -Wpedantic -Wswitch-enum -Werror=switch -Wno-missing-field-initializers)

add_library(orvane_build_flags INTERFACE)
target_compile_options(orvane_build_flags INTERFACE $<$<COMPILE_LANGUAGE:CXX>:${ORVANE_WARNINGS}>)
# Debug info stays in one .dwo file per object instead of being copied into each of the tree's many test
# and benchmark executables (about 200 MB of DWARF apiece), which keeps a full build within a small disk.
# The name indexes split DWARF adds are as large again: clang leaves them out on -gno-pubnames, GCC 12
# emits them regardless, so the linker also compresses the debug sections executables keep.
target_compile_options(orvane_build_flags INTERFACE $<$<CONFIG:Debug,RelWithDebInfo>:-gsplit-dwarf -gno-pubnames>)
target_link_options(orvane_build_flags INTERFACE $<$<CONFIG:Debug,RelWithDebInfo>:-Wl,--compress-debug-sections=zlib>)
# One section per function in the optimised build of the code the gallery links, so its link order
# (gallery/link_order.txt) can gather the code a page runs into few pages instead of touching one in
# every object. Linked privately: tests and benchmarks compile as before.
add_library(orvane_function_sections INTERFACE)
target_compile_options(orvane_function_sections INTERFACE $<$<CONFIG:Release>:-ffunction-sections>)
# A build that records which of the program's functions run, and in what order (bench/memory/link_order.sh
# makes the gallery's link order from it). Every instrumented target links the recording runtime.
option(ORVANE_CALL_ORDER_PROFILE "Record the order in which the program's functions first run" OFF)
if(ORVANE_CALL_ORDER_PROFILE)
    add_library(orvane_call_order STATIC ${PROJECT_SOURCE_DIR}/bench/memory/call_order.cpp)
    target_compile_options(orvane_build_flags INTERFACE -pg -mfentry)
    target_link_libraries(orvane_build_flags INTERFACE orvane_call_order)
endif()
if(ORVANE_SANITIZE)
    target_compile_options(orvane_build_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                        -fno-sanitize-recover=undefined)
    target_link_options(orvane_build_flags INTERFACE -fsanitize=address,undefined)
endif()

# orvane_library(<target> <dir> [DEPS ...] [PRIVATE_DEPS ...])
# A layer library from <dir>/include (dir relative to the top of the tree) and every source under <dir>/src.
function(orvane_library target dir)
    cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
    set(dir ${PROJECT_SOURCE_DIR}/${dir})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/src/*.cpp ${dir}/src/*.c ${dir}/src/*.S)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${dir}/include> PRIVATE ${dir}/src)
    # The tree's warnings and debug-info settings are for this build; an installed package leaves
    # them to its consumer.
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} $<BUILD_INTERFACE:orvane_build_flags>
                          PRIVATE ${ARG_PRIVATE_DEPS} $<BUILD_INTERFACE:orvane_function_sections>)
endfunction()

# orvane_tests(<target> <glob...> DEPS ...): one GoogleTest executable registered with CTest.
# LABELS marks suites that need a display or GL, so scripts/test can run them under Xvfb.
function(orvane_tests target)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_SOURCES})
    if(NOT sources)
        return()
    endif()
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main orvane_build_flags)
    # Tests find their fixtures through the source tree's absolute path, whatever the working directory.
    target_compile_definitions(${target} PRIVATE ORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    include(GoogleTest)
    # Tests on the shared X display take turns: windows mapped by one would steal focus from another.
    set(lock)
    if("display" IN_LIST ARG_LABELS)
        set(lock RESOURCE_LOCK x_display)
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS "${ARG_LABELS}" ${lock})
endfunction()
