# The network share tests (test_smb_*.cpp): their computers run share_actor (the program's start,
# windows and files, driven offscreen) against a Samba server of each test's own.
qt_add_executable(share_actor ${CMAKE_CURRENT_SOURCE_DIR}/smb/share_actor.cpp)
target_link_libraries(share_actor PRIVATE parlara_lib Qt6::Test)
target_compile_options(share_actor PRIVATE ${PARLARA_WARNINGS})
foreach(share_test test_smb_share test_smb_files test_smb_names test_smb_repair test_smb_lost)
    if(TARGET ${share_test})
        add_dependencies(${share_test} share_actor)
        target_compile_definitions(${share_test} PRIVATE
            PARLARA_SHARE_ACTOR="$<TARGET_FILE:share_actor>")
        set_tests_properties(${share_test} PROPERTIES TIMEOUT 600)
    endif()
endforeach()
# The Class recordings window with a class on the share: its computers run the test itself.
if(TARGET test_class_list_share)
    set_tests_properties(test_class_list_share PROPERTIES TIMEOUT 600)
endif()
