# Installs the build into a temporary DESTDIR, starts each installed program from an empty folder (so
# neither the current folder nor the build tree can help) and checks that it finds its sounds and its
# sound channel in the installed folders; then validates the installed desktop and catalogue entries.
set(root ${DEST})
file(REMOVE_RECURSE ${root})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${root} ${CMAKE_COMMAND} --install ${BUILD_DIR}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
set(prefix ${root}${PREFIX})
set(elsewhere ${root}/elsewhere)
file(MAKE_DIRECTORY ${elsewhere})

foreach(program Solution Miscibil)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LABS_SOUND_REPORT=1 ${prefix}/${BINDIR}/${program}
                    WORKING_DIRECTORY ${elsewhere}
                    RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${program} failed (${status}): ${errors}")
    endif()
    foreach(sound pourliq.wav poursol.wav)
        if(NOT report MATCHES "${sound}: ${prefix}/${SOUND_DIR}/${sound}\n")
            message(FATAL_ERROR "${program} does not find ${sound} where it is installed:\n${report}")
        endif()
    endforeach()
    if(NOT report MATCHES "channel: ${prefix}/${MODULE_DIR}/")
        message(FATAL_ERROR "${program} does not load the installed sound channel:\n${report}")
    endif()
endforeach()

string(REPLACE "|" ";" ids "${IDS}")
find_program(appstreamcli appstreamcli REQUIRED)
find_program(desktop_file_validate desktop-file-validate REQUIRED)
foreach(id IN LISTS ids)
    foreach(file applications/${id}.desktop metainfo/${id}.metainfo.xml icons/hicolor/16x16/apps/${id}.png
                 icons/hicolor/256x256/apps/${id}.png)
        if(NOT EXISTS ${prefix}/${DATADIR}/${file})
            message(FATAL_ERROR "not installed: ${DATADIR}/${file}")
        endif()
    endforeach()
    execute_process(COMMAND ${appstreamcli} validate --no-net ${prefix}/${DATADIR}/metainfo/${id}.metainfo.xml
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "appstreamcli validate: ${out}")
    endif()
    # Only hints allowed; the one it gives is for Education and Science, both main categories, as wanted.
    execute_process(COMMAND ${desktop_file_validate} ${prefix}/${DATADIR}/applications/${id}.desktop
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0 OR out MATCHES "(error|warning):")
        message(FATAL_ERROR "desktop-file-validate: ${out}")
    endif()
endforeach()
file(REMOVE_RECURSE ${root})
