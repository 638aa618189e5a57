# The second sound configuration: recording and playing end to end on a plain PulseAudio (the
# rest runs on PipeWire); skipped where pulseaudio is not installed.
add_test(NAME sound_on_pulseaudio
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/sound_on_pulseaudio.sh ${CMAKE_BINARY_DIR}
                 test_sound_roundtrip test_recording_e2e test_player_e2e)
set_tests_properties(sound_on_pulseaudio PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)
