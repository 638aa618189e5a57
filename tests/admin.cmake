# The administration windows driven through the real program on the X display.
add_test(NAME admin_move
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/admin_move.sh ${PARLARA_APP_DIR})
set_tests_properties(admin_move PROPERTIES TIMEOUT 120)
