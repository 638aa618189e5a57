# The answer share test: two computers of a Samba share of the test's own run answer_actor for the
# same recording at the same moment.
qt_add_executable(answer_actor ${CMAKE_CURRENT_SOURCE_DIR}/smb/answer_actor.cpp)
target_link_libraries(answer_actor PRIVATE parlara_lib)
target_compile_options(answer_actor PRIVATE ${PARLARA_WARNINGS})
if(TARGET test_answer_share)
    add_dependencies(test_answer_share answer_actor)
    target_compile_definitions(test_answer_share PRIVATE
        PARLARA_ANSWER_ACTOR="$<TARGET_FILE:answer_actor>")
    set_tests_properties(test_answer_share PROPERTIES TIMEOUT 300)
endif()
