# A video made from the options window in the real program on the X display, the same by the
# terminal command, played in Chromium.
add_test(NAME video_e2e COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/video_e2e.sh ${PARLARA_APP_DIR})
set_tests_properties(video_e2e PROPERTIES TIMEOUT 240)
