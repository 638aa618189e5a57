# The administration windows driven through the real program on the X display.
add_test(NAME admin_move
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/admin_move.sh ${PARLARA_APP_DIR})
set_tests_properties(admin_move PROPERTIES TIMEOUT 120)
add_test(NAME admin_move_cut
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/admin_move_cut.sh ${PARLARA_APP_DIR})
set_tests_properties(admin_move_cut PROPERTIES TIMEOUT 240 SKIP_RETURN_CODE 77)
# The teacher's day and a drive pulled out while recording, with the real program and a second
# "drive" mounted and unmounted (needs root; skipped otherwise).
add_test(NAME teacher_day COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/teacher_day.sh ${PARLARA_APP_DIR})
set_tests_properties(teacher_day PROPERTIES TIMEOUT 240 SKIP_RETURN_CODE 77)
add_test(NAME drive_pulled_e2e
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/drive_pulled_e2e.sh ${PARLARA_APP_DIR})
set_tests_properties(drive_pulled_e2e PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77)
add_test(NAME network_setup_read_only
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/network_setup_read_only.sh ${PARLARA_APP_DIR})
set_tests_properties(network_setup_read_only PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77)
