# The real program on the X display: listening and typing by keys alone, with the private sound
# server and without any (needs xdotool, sox and parecord; skipped without a display).
add_test(NAME listening_keys_e2e
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/listening_keys_e2e.sh ${PARLARA_APP_DIR})
set_tests_properties(listening_keys_e2e PROPERTIES TIMEOUT 240 SKIP_RETURN_CODE 77)
