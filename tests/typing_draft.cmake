# The real program on the X display: typing survives SIGKILL through the draft (needs xdotool,
# xclip and sox; skipped without a display).
add_test(NAME typing_draft_e2e
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/typing_draft_e2e.sh ${PARLARA_APP_DIR})
set_tests_properties(typing_draft_e2e PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77)
