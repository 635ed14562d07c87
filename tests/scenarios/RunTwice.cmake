# Runs FIRST and then SECOND in one data folder, as one game played and then started again.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
foreach(script IN ITEMS ${FIRST} ${SECOND})
    execute_process(COMMAND ${DRIVE} --content ${CONTENT} --no-video --data-dir ${DATA} ${script} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${script} failed")
    endif()
endforeach()
