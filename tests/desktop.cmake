# The windows under mutter as the X window manager on a private Xvfb (xtest_desktop_windows, at
# 1024 x 768 from the glob above), again on an 800 x 600 screen; skipped without mutter.
set_tests_properties(xtest_desktop_windows PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME xtest_desktop_windows_800x600 COMMAND xtest_desktop_windows)
set_tests_properties(xtest_desktop_windows_800x600 PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300
                     ENVIRONMENT "PARLARA_DESKTOP_SIZE=800x600")
# The same on a 1920 x 1080 screen at the scales of GNOME on X11 (Xft.dpi): 1.5 (1280 x 720)
# and 2 (960 x 540).
foreach(scale IN ITEMS "1_5;144" "2;192")
    list(GET scale 0 name)
    list(GET scale 1 dpi)
    add_test(NAME xtest_desktop_windows_scale_${name} COMMAND xtest_desktop_windows)
    set_tests_properties(xtest_desktop_windows_scale_${name} PROPERTIES SKIP_RETURN_CODE 77
                         TIMEOUT 300
                         ENVIRONMENT "PARLARA_DESKTOP_SIZE=1920x1080;PARLARA_DESKTOP_DPI=${dpi}")
endforeach()
# Pictures of the pupil windows at scale 1.5 (test_high_density itself runs at 2).
add_test(NAME test_high_density_1_5 COMMAND test_high_density)
set_tests_properties(test_high_density_1_5 PROPERTIES
                     ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=1.5")
# A 1600 x 900 screen at scale 2 (800 x 450): every window drawn smaller to lie whole on it.
add_test(NAME test_screen_fill_scale_2 COMMAND test_screen_fill)
set_tests_properties(test_screen_fill_scale_2 PROPERTIES
                     ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2")
# Xwayland's pretended display modes: the screen is filled, not switched; skipped without mutter.
set_tests_properties(xtest_xwayland_modes PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
# The windows as a native Wayland client of a private headless GNOME Shell, which the test asks
# over its bus where they are; skipped without GNOME Shell or Qt's wayland platform.
find_package(Qt6 REQUIRED COMPONENTS DBus)
target_link_libraries(xtest_wayland_windows PRIVATE Qt6::DBus)
set_tests_properties(xtest_wayland_windows PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
# Killed outright, a desktop test leaves none of its rig running.
add_test(NAME desktop_rigs_end_mutter
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/desktop_rigs_end.sh
                 $<TARGET_FILE:xtest_desktop_windows> mutter_x11.sh)
add_test(NAME desktop_rigs_end_gnome_shell
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/desktop_rigs_end.sh
                 $<TARGET_FILE:xtest_wayland_windows> gnome_wayland.sh)
set_tests_properties(desktop_rigs_end_mutter desktop_rigs_end_gnome_shell PROPERTIES
                     SKIP_RETURN_CODE 77 TIMEOUT 60)
