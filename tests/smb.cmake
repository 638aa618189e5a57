# The network share test: its computers run share_actor (the program's start, windows and files,
# driven offscreen) against a Samba server of the test's own.
qt_add_executable(share_actor ${CMAKE_CURRENT_SOURCE_DIR}/smb/share_actor.cpp)
target_link_libraries(share_actor PRIVATE parlara_lib Qt6::Test)
target_compile_options(share_actor PRIVATE ${PARLARA_WARNINGS})
if(TARGET test_smb_share)
    add_dependencies(test_smb_share share_actor)
    target_compile_definitions(test_smb_share PRIVATE
        PARLARA_SHARE_ACTOR="$<TARGET_FILE:share_actor>")
    set_tests_properties(test_smb_share PROPERTIES TIMEOUT 600)
endif()
# The Class recordings window with a class on the share: its computers run the test itself.
if(TARGET test_class_list_share)
    set_tests_properties(test_class_list_share PROPERTIES TIMEOUT 600)
endif()
