# Run by ctest before it runs the tests (the include file orvane_tests writes): lists the GoogleTest
# suites of an executable and registers one test per suite, caching the list until the executable or
# its registration changes. Expects EXE, INCLUDE_FILE, SUITES_FILE, WORKING_DIR, LABELS and
# PROPERTIES (a list of name/value pairs).

if(NOT EXISTS "${EXE}")
    # Not built: a test that fails and says so, rather than silently fewer tests.
    get_filename_component(name "${EXE}" NAME)
    add_test("${name}_NOT_BUILT" "${name}_NOT_BUILT")
    set_tests_properties("${name}_NOT_BUILT" PROPERTIES LABELS "${LABELS}")
    return()
endif()

# The list is remade when the executable, or what registers it (a test's properties, this script),
# changed since.
set(stale FALSE)
foreach(input "${EXE}" "${INCLUDE_FILE}" "${CMAKE_CURRENT_LIST_FILE}")
    if(NOT EXISTS "${SUITES_FILE}" OR "${input}" IS_NEWER_THAN "${SUITES_FILE}")
        set(stale TRUE)
    endif()
endforeach()
if(stale)
    execute_process(COMMAND "${EXE}" --gtest_list_tests
                    WORKING_DIRECTORY "${WORKING_DIR}"
                    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${status}):\n${listing}${errors}")
    endif()
    # A suite line starts at the margin and ends in "." (a typed or parameterised suite adds a comment).
    string(REPLACE ";" "," listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    set(content "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^([^ ]+)\\.( |$)")
            set(suite "${CMAKE_MATCH_1}")
            string(APPEND content "add_test([==[${suite}]==] [==[${EXE}]==] [==[--gtest_filter=${suite}.*]==])\n"
                                  "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIR}]==]"
                                  " LABELS [==[${LABELS}]==] SKIP_RETURN_CODE 77")
            set(pairs ${PROPERTIES})
            while(pairs)
                list(POP_FRONT pairs property value)
                string(APPEND content " ${property} [==[${value}]==]")
            endwhile()
            string(APPEND content ")\n")
        endif()
    endforeach()
    file(WRITE "${SUITES_FILE}" "${content}")
endif()
include("${SUITES_FILE}")
