# Short runs of the file readers' fuzz targets. They are built apart, with clang, by
# scripts/test.sh (-DPARLARA_FUZZ=ON), which names that build here.
set(PARLARA_FUZZ_BUILD_DIR "" CACHE PATH "Build folder of the fuzz targets; empty for no fuzz runs")
set(PARLARA_FUZZ_SECONDS 20 CACHE STRING "Seconds each fuzz target runs in the tests")
if(PARLARA_FUZZ_BUILD_DIR)
    foreach(name options pointer timing sound picture draft keys lease wav_repair timeline)
        # Pictures of several KB from the start: metafiles of many records reach the renderer's
        # slow paths and its budget only there.
        set(flags "")
        if(name STREQUAL "picture")
            set(flags -max_len=16384 -len_control=0)
        endif()
        add_test(NAME fuzz_${name}
                 COMMAND ${CMAKE_SOURCE_DIR}/fuzz/run.sh ${PARLARA_FUZZ_BUILD_DIR}/fuzz/fuzz_${name}
                         ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name} ${PARLARA_FUZZ_SECONDS} ${flags})
        set_tests_properties(fuzz_${name} PROPERTIES TIMEOUT 180 LABELS fuzz)
    endforeach()
endif()
