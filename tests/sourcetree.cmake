# Whether the test run wrote into the checkout: run with MODE=record before
# the tests and MODE=compare after them, SOURCE the checkout, SNAPSHOT a file
# of the build folder. What git sees (every file it would list, tracked or
# not, and the bytes of every tracked change) must be the same after the run
# as before it, so that a run on a clean clone leaves `git status` empty and
# a developer's own uncommitted work does not count against the run.
#     cmake -DMODE=record|compare -DSOURCE=DIR -DSNAPSHOT=FILE -P sourcetree.cmake
find_package(Git QUIET)

function(source_tree_state out)
    if(NOT GIT_FOUND OR NOT EXISTS "${SOURCE}/.git")
        set(${out} "not a git checkout" PARENT_SCOPE)
        return()
    endif()
    execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE}" status --porcelain
                            --untracked-files=all
                    OUTPUT_VARIABLE status RESULT_VARIABLE failed)
    execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE}" diff HEAD --binary
                    OUTPUT_VARIABLE diff)
    if(failed)
        message(FATAL_ERROR "git status failed in ${SOURCE}")
    endif()
    string(SHA256 hash "${diff}")
    set(${out} "${status}changes: ${hash}\n" PARENT_SCOPE)
endfunction()

source_tree_state(now)
if(MODE STREQUAL "record")
    file(WRITE "${SNAPSHOT}" "${now}")
elseif(MODE STREQUAL "compare")
    file(READ "${SNAPSHOT}" before)
    if(NOT before STREQUAL now)
        message(FATAL_ERROR "The test run changed the checkout ${SOURCE}.\n"
                            "Before the run:\n${before}\nAfter it:\n${now}")
    endif()
    message(STATUS "The checkout is as it was before the run.")
else()
    message(FATAL_ERROR "MODE is record or compare, not '${MODE}'")
endif()
