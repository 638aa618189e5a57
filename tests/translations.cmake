# The translations: the .ts files follow the code (lupdate finds nothing missing).
get_target_property(PARLARA_LUPDATE Qt6::lupdate IMPORTED_LOCATION)
if(NOT PARLARA_LUPDATE)
    set(PARLARA_LUPDATE lupdate)
endif()
add_test(NAME translations_current
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/translations_current.sh ${CMAKE_SOURCE_DIR}
                 ${PARLARA_LUPDATE})
# Every shipped language is complete.
get_target_property(PARLARA_LRELEASE Qt6::lrelease IMPORTED_LOCATION)
if(NOT PARLARA_LRELEASE)
    set(PARLARA_LRELEASE lrelease)
endif()
add_test(NAME translations_finished
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/translations_finished.sh ${CMAKE_SOURCE_DIR}
                 ${PARLARA_LRELEASE})
