# The administration windows driven through the real program on the X display.
add_test(NAME admin_move
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/admin_move.sh ${PARLARA_APP_DIR})
set_tests_properties(admin_move PROPERTIES TIMEOUT 120)
add_test(NAME admin_move_cut
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/admin_move_cut.sh ${PARLARA_APP_DIR})
set_tests_properties(admin_move_cut PROPERTIES TIMEOUT 240 SKIP_RETURN_CODE 77)
