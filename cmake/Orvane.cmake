# Shared build settings and helpers for every layer.

set(ORVANE_WARNINGS -Wall -Wextra -Wpedantic -Wswitch-enum -Werror=switch -Wno-missing-field-initializers)

add_library(orvane_build_flags INTERFACE)
target_compile_options(orvane_build_flags INTERFACE $<$<COMPILE_LANGUAGE:CXX>:${ORVANE_WARNINGS}>)
# Full debug info stays in one .dwo file per object instead of being copied into each of the tree's many
# test and benchmark executables (about 200 MB of DWARF apiece), which keeps a full build within a small
# disk. The name indexes split DWARF adds are as large again: clang leaves them out on -gno-pubnames,
# GCC 12 emits them regardless, so the linker also compresses the debug sections executables keep. The
# dev preset's line tables (-g1) stay in the objects, but are compressed at link too: uncompressed they
# are 65 MB of each of its fifty-odd executables, half the dev build's 5 GB. The sanitizers' own
# symbolizer reads no .dwo file, so a sanitized build keeps its line tables (the asan preset's -g1) in
# the objects, for reports that name file and line.
if(NOT ORVANE_SANITIZE)
    target_compile_options(orvane_build_flags INTERFACE $<$<CONFIG:Debug>:-gsplit-dwarf -gno-pubnames>)
endif()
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

# A unity batch makes its sources one translation unit: a class a source defines around a type of its
# own anonymous namespace then looks, to GCC, like one defined in a header (clang has no such warning).
if(ORVANE_UNITY_BUILD)
    target_compile_options(orvane_build_flags INTERFACE
                           $<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wno-subobject-linkage>)
endif()

# The test build's precompiled headers. Nearly every test, gallery source and benchmark includes the
# framework's core headers (a component's header brings them), which with the standard library they
# pull in cost a few seconds a source to parse; GoogleTest adds about a second to every test. The dev
# and sanitizer builds parse them once per family of targets that share flags: the tests share one
# (made with the test main), the gallery and the benchmarks another (made with gallery_core). The
# libraries' sources compile without one, and so does every source of the Release build; in the dev
# build, tools/include-check (a stage of scripts/test) fails a source that leans on one of the header's
# headers without including it. Names in angle brackets, so the header
# reads alike in every checkout and the compiler cache can share what uses it.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    set(orvane_precompile_default OFF)
else()
    set(orvane_precompile_default ON)
endif()
option(ORVANE_PRECOMPILED_HEADERS "Precompile the common headers of the tests, the gallery and the benchmarks"
       ${orvane_precompile_default})
set(ORVANE_PCH_FRAMEWORK <ui/app.hpp> <ui/element.hpp> <ui/style.hpp> <ui/window.hpp>)
set(ORVANE_PCH_TESTS ${ORVANE_PCH_FRAMEWORK} <gtest/gtest.h>)
if(ORVANE_PRECOMPILED_HEADERS AND CCACHE_PROGRAM)
    # The compiler cache takes a source compiled against a precompiled header only with these.
    find_program(ORVANE_ENV env REQUIRED)
    set(launcher ${ORVANE_ENV} CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE_PROGRAM})
    set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()

# lld links the tree's many test and benchmark executables in a third of the CPU time GNU ld takes (the
# docs pages' tests: 1.8 seconds against 6); the gallery links with it too.
find_program(ORVANE_LLD ld.lld PATHS /usr/lib/llvm-16/bin NO_DEFAULT_PATH)
function(orvane_fast_link target)
    if(ORVANE_LLD)
        get_filename_component(lld_dir ${ORVANE_LLD} DIRECTORY)
        target_link_options(${target} PRIVATE -B${lld_dir} -fuse-ld=lld)
    endif()
endfunction()

# The dev build's tests carry no debug info of their own (their failures name file and line without it,
# the libraries they test keep theirs, and the sanitizer build's tests keep theirs for its reports):
# about a tenth of their compile time.
set(ORVANE_TEST_OPTIONS $<$<CONFIG:RelWithDebInfo>:-g0>)

# The command-line macros (-D..., and -pthread's) that the given libraries bring.
function(orvane_linked_macros out)
    set(macros)
    foreach(library ${ARGN})
        if(TARGET ${library})
            get_target_property(options ${library} INTERFACE_COMPILE_OPTIONS)
            foreach(option ${options})
                if(option MATCHES "^(-D|-pthread)")
                    list(APPEND macros ${option})
                endif()
            endforeach()
        endif()
    endforeach()
    set(${out} ${macros} PARENT_SCOPE)
endfunction()

# orvane_reuse_pch(<target> <host> <host's libraries>...): compiles <target> against <host>'s
# precompiled header, unless a library it links defines a macro on the command line that none of the
# host's libraries does (SDL's -D_REENTRANT, which the standard library's headers read): the header
# cannot be used with it. Call it once the target's libraries are linked. A header that cannot be used
# fails the build rather than slowing it down unnoticed.
function(orvane_reuse_pch target host)
    if(NOT ORVANE_PRECOMPILED_HEADERS)
        return()
    endif()
    orvane_linked_macros(host_macros ${ARGN})
    get_target_property(libraries ${target} LINK_LIBRARIES)
    orvane_linked_macros(macros ${libraries})
    foreach(macro ${macros})
        if(NOT macro IN_LIST host_macros)
            return()
        endif()
    endforeach()
    target_precompile_headers(${target} REUSE_FROM ${host})
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Werror=invalid-pch>)
endfunction()

# orvane_unity_batches(<dir>): puts the sources of every unity-built target under <dir> into batches by
# a hash of each source's path, so a source added or removed changes only its own batch and a merge
# cannot regroup the others. A target has the largest power of two of batches that leaves about six
# sources to each; that count changes only when the target's size doubles or halves. Sources that
# cannot share a batch (two that give one file-local name different meanings, which GCC reports as a
# redefinition in a Unity/unity_*.cxx file) are listed in ORVANE_UNITY_ALONE and compiled on their own.
function(orvane_unity_batches dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(unity ${target} UNITY_BUILD)
        if(NOT unity)
            continue()
        endif()
        get_target_property(base ${target} SOURCE_DIR)
        get_target_property(sources ${target} SOURCES)
        set(members)
        foreach(source ${sources})
            if(NOT source MATCHES "\\.(cpp|cxx|cc)$")
                continue()
            endif()
            get_filename_component(path ${source} ABSOLUTE BASE_DIR ${base})
            file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${path})
            if(rel IN_LIST ORVANE_UNITY_ALONE)
                set_property(SOURCE ${path} TARGET_DIRECTORY ${target} PROPERTY SKIP_UNITY_BUILD_INCLUSION ON)
            else()
                list(APPEND members ${path})
            endif()
        endforeach()
        list(LENGTH members count)
        set(batches 1)
        math(EXPR limit "${count} / 6")
        while(batches LESS_EQUAL limit)
            math(EXPR batches "${batches} * 2")
        endwhile()
        if(batches GREATER 1)
            math(EXPR batches "${batches} / 2")
        endif()
        foreach(path ${members})
            file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${path})
            string(SHA1 hash "${rel}")
            string(SUBSTRING ${hash} 0 7 hash)
            math(EXPR batch "0x${hash} % ${batches}")
            set_property(SOURCE ${path} TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP batch${batch})
        endforeach()
        set_property(TARGET ${target} PROPERTY UNITY_BUILD_MODE GROUP)
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir ${subdirs})
        orvane_unity_batches(${subdir})
    endforeach()
endfunction()

# orvane_library(<target> <dir> [DEPS ...] [PRIVATE_DEPS ...] [EXCLUDE <source>...])
# A layer library from <dir>/include (dir relative to the top of the tree) and every source under <dir>/src
# but those EXCLUDE names (relative to <dir>/src), which another library of the layer builds.
function(orvane_library target dir)
    cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;EXCLUDE" ${ARGN})
    set(dir ${PROJECT_SOURCE_DIR}/${dir})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/src/*.cpp ${dir}/src/*.c ${dir}/src/*.S)
    foreach(source ${ARG_EXCLUDE})
        list(REMOVE_ITEM sources ${dir}/src/${source})
    endforeach()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${dir}/include> PRIVATE ${dir}/src)
    # The tree's warnings and debug-info settings are for this build; an installed package leaves
    # them to its consumer.
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} $<BUILD_INTERFACE:orvane_build_flags>
                          PRIVATE ${ARG_PRIVATE_DEPS} $<BUILD_INTERFACE:orvane_function_sections>)
endfunction()

# orvane_tests(<target> <glob...> DEPS ...): one GoogleTest executable registered with CTest, one test per
# suite: a test process loads every shared library first, which costs more than most suites' tests.
# LABELS marks suites that need a display or GL, so scripts/test can run them under Xvfb; every suite is
# also labelled with its executable's name, so a run can pick whole executables (`ctest -L '^ui_tests$'`).
function(orvane_tests target)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_SOURCES})
    if(NOT sources)
        return()
    endif()
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} orvane_test_main GTest::gtest GTest::gmock orvane_build_flags)
    target_compile_options(${target} PRIVATE ${ORVANE_TEST_OPTIONS})
    orvane_reuse_pch(${target} orvane_test_main GTest::gtest)
    orvane_fast_link(${target})
    # Tests find their fixtures through the source tree's absolute path, whatever the working directory.
    target_compile_definitions(${target} PRIVATE ORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    # A test on an X display has the display to itself (windows mapped by another test would steal its
    # focus): it takes one of the "displays" scripts/test describes to ctest. Display tests mostly wait
    # on the program they drive, so scripts/test lets twice as many tests run as there are cores and
    # counts every other test as two.
    if("display" IN_LIST ARG_LABELS)
        set(properties RESOURCE_GROUPS displays:1)
    else()
        set(properties PROCESSORS 2)
    endif()
    # Sanitized suites are checked for leaks, those that open windows or GL contexts too: the test main
    # keeps every library loaded to the end (its dlclose, which the libraries must reach) and names
    # the system libraries whose start-up allocations last as long as the process.
    if(ORVANE_SANITIZE)
        target_link_options(${target} PRIVATE -Wl,--export-dynamic-symbol=dlclose)
    endif()
    set(labels ${target} ${ARG_LABELS})
    set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
    file(GENERATE OUTPUT ${include_file} CONTENT "\
set(EXE [==[$<TARGET_FILE:${target}>]==])
set(INCLUDE_FILE [==[${include_file}]==])
set(SUITES_FILE [==[${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake]==])
set(WORKING_DIR [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(LABELS [==[${labels}]==])
set(PROPERTIES [==[${properties}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/TestSuites.cmake]==])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
