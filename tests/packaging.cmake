# The desktop entry, the AppStream metainfo and the Debian package.
# The validators are test packages: a build without them (the run command's) still configures,
# and these tests then fail for the missing program.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(NOT DESKTOP_FILE_VALIDATE)
    set(DESKTOP_FILE_VALIDATE desktop-file-validate)
endif()
if(NOT APPSTREAMCLI)
    set(APPSTREAMCLI appstreamcli)
endif()
add_test(NAME desktop_entry_valid
         COMMAND ${DESKTOP_FILE_VALIDATE}
                 ${CMAKE_SOURCE_DIR}/packaging/io.github.parlara.Parlara.desktop)
add_test(NAME metainfo_valid
         COMMAND ${APPSTREAMCLI} validate --no-net
                 ${CMAKE_BINARY_DIR}/packaging/io.github.parlara.Parlara.metainfo.xml)
add_test(NAME package_deb
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/package_deb.sh ${CMAKE_BINARY_DIR})
set_tests_properties(package_deb PROPERTIES TIMEOUT 300)
