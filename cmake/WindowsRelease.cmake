# The Windows release: each program's resource (icon, version, names), the Qt and compiler libraries
# installed beside the programs, and the portable zip and the NSIS installer that cpack makes of them.
find_program(LABS_ICOTOOL icotool REQUIRED)
set(CPACK_PACKAGE_VENDOR "Chemistry labs")
string(REPLACE "." "," labs_version_commas "${PROJECT_VERSION}.0.0")

# lab_windows_program(TARGET ID TITLE): TARGET gets a window of its own (no console) and a resource with
# the icon made of the application icons of ID and TITLE as its product name.
function(lab_windows_program target id title)
    set(labs_program ${target})
    set(labs_title ${title})
    set(labs_icon ${CMAKE_CURRENT_BINARY_DIR}/${target}.ico)
    set(pngs)
    foreach(size IN ITEMS 16 32 48 64 256)
        list(APPEND pngs ${PROJECT_SOURCE_DIR}/assets/icons/hicolor/${size}x${size}/apps/${id}.png)
    endforeach()
    add_custom_command(OUTPUT ${labs_icon}
        COMMAND ${LABS_ICOTOOL} --create --output=${labs_icon} ${pngs}
        DEPENDS ${pngs}
        VERBATIM)
    add_custom_target(${target}_icon DEPENDS ${labs_icon})
    add_dependencies(${target} ${target}_icon)
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/Program.rc.in ${rc} @ONLY)
    target_sources(${target} PRIVATE ${rc})
    set_source_files_properties(${rc} TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS ${labs_icon})
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
endfunction()
lab_windows_program(Solution ${LABS_SOLUTION_ID} "Διαλύματα")
lab_windows_program(Miscibil ${LABS_MISCIBIL_ID} "Διαλυτότητα ουσιών")

# What the programs load at run time: Qt's libraries and the plug-ins they take (the Windows platform and
# its native style), and the compiler's run-time libraries, which Qt's are linked against.
get_target_property(labs_qt_core Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(labs_qt_bin ${labs_qt_core} DIRECTORY)
get_filename_component(labs_qt_prefix ${labs_qt_bin} DIRECTORY)
install(FILES ${labs_qt_bin}/Qt6Core.dll ${labs_qt_bin}/Qt6Gui.dll ${labs_qt_bin}/Qt6Widgets.dll DESTINATION .)
install(FILES ${labs_qt_prefix}/plugins/platforms/qwindows.dll DESTINATION platforms)
install(FILES ${labs_qt_prefix}/plugins/styles/qwindowsvistastyle.dll DESTINATION styles)
set(labs_runtime)
foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE path
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}")
        find_file(path ${dll} PATHS /usr/${CMAKE_LIBRARY_ARCHITECTURE}/lib /usr/x86_64-w64-mingw32/lib
                  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    endif()
    if(EXISTS "${path}")
        list(APPEND labs_runtime ${path})
    elseif(NOT dll STREQUAL libssp-0.dll)
        message(FATAL_ERROR "The compiler's run-time library ${dll} was not found")
    endif()
    unset(path CACHE)
endforeach()
install(FILES ${labs_runtime} DESTINATION .)
install(FILES LICENSES/GPL-3.0-or-later.txt DESTINATION . RENAME LICENSE.txt)
install(FILES CHANGELOG DESTINATION . RENAME CHANGELOG.txt)

# The portable folder as a zip, and the installer: per machine under Program Files, with Start-menu
# shortcuts under the programs' Greek names, an uninstaller, and /S for a silent run.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME ${LABS_PACKAGE})
set(CPACK_PACKAGE_FILE_NAME ${LABS_PACKAGE}-${PROJECT_VERSION}-windows-x64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Chemistry labs")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Virtual chemistry lab benches for school: solutions and solubility")
set(CPACK_STRIP_FILES ON)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PACKAGE_EXECUTABLES Solution "Διαλύματα" Miscibil "Διαλυτότητα ουσιών")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME "Εργαστήριο χημείας")
set(CPACK_NSIS_DISPLAY_NAME "Εργαστήριο χημείας")
set(CPACK_NSIS_MUI_ICON ${CMAKE_BINARY_DIR}/Solution.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME Solution.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MODIFY_PATH OFF)
# makensis through a wrapper that makes the installer 64-bit and of Unicode texts, for the Greek names.
set(CPACK_NSIS_EXECUTABLE ${PROJECT_SOURCE_DIR}/cmake/windows/makensis)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/windows/CPackOptions.cmake)
include(CPack)
