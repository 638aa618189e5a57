# The real program on the X display: going to a picture in the transcription window by its keys
# and its button, checked by what reaches the speakers (needs xdotool, sox, parecord and
# ImageMagick; skipped without a display).
add_test(NAME picture_jump_e2e
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/picture_jump_e2e.sh ${PARLARA_APP_DIR})
set_tests_properties(picture_jump_e2e PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77)
