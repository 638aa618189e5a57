# Black-box tests of the built program and its installation.
add_test(NAME program_start
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/program_start.sh ${PARLARA_APP_DIR})
set_tests_properties(program_start PROPERTIES TIMEOUT 120)
add_test(NAME organiser_e2e
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/organiser_e2e.sh ${PARLARA_APP_DIR})
set_tests_properties(organiser_e2e PROPERTIES TIMEOUT 120)
add_test(NAME install_layout
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install_layout.sh ${CMAKE_BINARY_DIR})
set_tests_properties(install_layout PROPERTIES TIMEOUT 120)
add_test(NAME recording_keys_e2e
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/recording_keys_e2e.sh ${PARLARA_APP_DIR})
set_tests_properties(recording_keys_e2e PROPERTIES TIMEOUT 180)
add_test(NAME startup_signals
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/startup_signals.sh ${PARLARA_APP_DIR})
set_tests_properties(startup_signals PROPERTIES TIMEOUT 180)
