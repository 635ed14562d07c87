# Runs FIRST and then SECOND in one data folder, as one game played and then started again, each with the options of
# its first line, without video.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
foreach(script IN ITEMS ${FIRST} ${SECOND})
    file(STRINGS ${script} options REGEX "^# options:" LIMIT_COUNT 1 ENCODING UTF-8)
    string(REPLACE "# options:" "" options "${options}")
    separate_arguments(options UNIX_COMMAND "${options}")
    list(REMOVE_ITEM options --no-video)
    execute_process(COMMAND ${DRIVE} --content ${CONTENT} --no-video ${options} --data-dir ${DATA} ${script}
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${script} failed")
    endif()
endforeach()
