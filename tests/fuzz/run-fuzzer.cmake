# cmake -DFUZZER=reading_fuzzer -DLOG=fuzz.log -DARGS=... -P run-fuzzer.cmake
#
# Runs the fuzzer with its whole output in LOG and prints a short summary:
# libFuzzer's final statistics when it found nothing, the end of its output
# (the finding and the input that gave it) when it did, and then fails.
execute_process(COMMAND ${FUZZER} ${ARGS} OUTPUT_FILE ${LOG} ERROR_FILE ${LOG} RESULT_VARIABLE status)
if(status EQUAL 0)
    file(STRINGS ${LOG} summary REGEX "^(Done [0-9]+ runs|stat::|INFO: seed corpus)")
    foreach(line IN LISTS summary)
        message(STATUS "${line}")
    endforeach()
    return()
endif()
file(READ ${LOG} output)
string(LENGTH "${output}" length)
if(length GREATER 4000)
    math(EXPR from "${length} - 4000")
    string(SUBSTRING "${output}" ${from} -1 output)
endif()
message(FATAL_ERROR "${FUZZER} found a fault (status ${status}); all of its output is in ${LOG}. Its end:\n${output}")
