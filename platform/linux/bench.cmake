# Linux's bench programs (sources in bench/):
#   bench_floor, bench_floor_pause   no C library, laid out as Quolm is: one
#       that only ends, one that waits for ever;
#   bench_floor_wait, bench_floor_wait_default   the same that waits 20 ms,
#       with the least timer slack, as Quolm asks for, and with Linux's own;
#   bench_glibc      a static glibc program whose main returns 0;
#   bench_slack      Quolm with Linux's default timer slack;
#   bench_time_run, bench_peak_rss   the bench's own timer and memory probe.

# The floors are written for some processors only (floor.cpp says which).
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
try_compile(QUOLM_BENCH_FLOOR ${CMAKE_CURRENT_BINARY_DIR}/floor-check SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/floor.cpp
)
unset(CMAKE_TRY_COMPILE_TARGET_TYPE)
if(QUOLM_BENCH_FLOOR)
    foreach(floor IN ITEMS bench_floor bench_floor_pause bench_floor_wait bench_floor_wait_default)
        add_executable(${floor} floor.cpp)
        target_compile_options(${floor} PRIVATE -O2 -fno-asynchronous-unwind-tables -fno-exceptions)
        target_link_options(${floor} PRIVATE -nostdlib -static)
        target_link_libraries(${floor} PRIVATE quolm_layout)
        list(APPEND bench_programs ${floor})
    endforeach()
    target_compile_definitions(bench_floor_pause PRIVATE FLOOR_PAUSE)
    target_compile_definitions(bench_floor_wait PRIVATE FLOOR_WAIT FLOOR_SLACK)
    target_compile_definitions(bench_floor_wait_default PRIVATE FLOOR_WAIT)
endif()

add_executable(bench_glibc glibc_main.cpp)
target_link_options(bench_glibc PRIVATE -static)

# prctl that does nothing keeps the default slack; linked as Quolm is.
add_executable(bench_slack ${PROJECT_SOURCE_DIR}/Quolm/Quolm.cpp default_slack.cpp)
target_link_libraries(bench_slack PRIVATE quolm_sleep quolm_runtime quolm_options)

add_executable(bench_time_run time_run.cpp)
add_executable(bench_peak_rss peak_rss.cpp)
target_link_libraries(bench_time_run PRIVATE quolm_options)
target_link_libraries(bench_peak_rss PRIVATE quolm_options)
list(APPEND bench_programs bench_glibc bench_slack bench_time_run bench_peak_rss)
