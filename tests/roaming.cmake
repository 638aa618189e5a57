# The roaming home test: two computers of a Samba share of the test's own run roaming_actor for one
# account whose home folder lies on the share.
qt_add_executable(roaming_actor ${CMAKE_CURRENT_SOURCE_DIR}/smb/roaming_actor.cpp)
target_link_libraries(roaming_actor PRIVATE parlara_lib)
target_compile_options(roaming_actor PRIVATE ${PARLARA_WARNINGS})
if(TARGET test_roaming_home)
    add_dependencies(test_roaming_home roaming_actor)
    target_compile_definitions(test_roaming_home PRIVATE
        PARLARA_ROAMING_ACTOR="$<TARGET_FILE:roaming_actor>")
endif()
