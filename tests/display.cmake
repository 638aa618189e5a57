# The display switch of the real program against Xorg with the dummy driver (started by the test).
add_test(NAME xtest_display_switch
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/display_switch.sh ${PARLARA_APP_DIR})
set_tests_properties(xtest_display_switch PROPERTIES TIMEOUT 120)
