# Installs the build stripped, as the package does, into a temporary DESTDIR, starts each installed
# program from an empty folder (so neither the current folder nor the build tree can help) and checks that
# it finds its sounds and its sound channel in the installed folders; then validates the installed desktop
# and catalogue entries and the bench file types, the teacher's guides, the copyright file, the changelog and
# the manual pages.
set(root ${DEST})
file(REMOVE_RECURSE ${root})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${root}
                        ${CMAKE_COMMAND} --install ${BUILD_DIR} --strip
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
    execute_process(COMMAND ${appstreamcli} validate --pedantic --no-net ${prefix}/${DATADIR}/metainfo/${id}.metainfo.xml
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
    # The task bar joins the window to its menu entry by the window's class, which is the program's name;
    # the entry's help is the guide installed, in Greek and in English.
    string(REGEX REPLACE ".*\\." "" program ${id})
    file(READ ${prefix}/${DATADIR}/applications/${id}.desktop entry)
    if(NOT entry MATCHES "\nStartupWMClass=${program}\n")
        message(FATAL_ERROR "${id}.desktop does not name the window class ${program}")
    endif()
    foreach(language el en)
        if(NOT entry MATCHES "\nX-DocPath(\\[en\\])?=file://([^\n]+/${language}\\.html)\n"
           OR NOT EXISTS ${root}${CMAKE_MATCH_2})
            message(FATAL_ERROR "${id}.desktop does not name the installed ${language} guide")
        endif()
    endforeach()
endforeach()

# The teacher's guides, as the programs show them.
foreach(language el en)
    file(READ ${prefix}/${DOC_DIR}/guide/${language}.html installed)
    file(READ ${SOURCE_DIR}/doc/guide/${language}.html source)
    if(NOT installed STREQUAL source)
        message(FATAL_ERROR "${DOC_DIR}/guide/${language}.html is not doc/guide/${language}.html")
    endif()
endforeach()

# The bench files' types are read by the desktop's database, and each desktop entry opens its lab's.
find_program(update_mime_database update-mime-database REQUIRED)
execute_process(COMMAND ${update_mime_database} ${prefix}/${DATADIR}/mime RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "update-mime-database: ${out}")
endif()
foreach(id IN LISTS ids)
    string(REGEX REPLACE ".*\\." "" program "${id}")
    string(TOLOWER "${program}" type)
    if(NOT EXISTS ${prefix}/${DATADIR}/mime/application/x-chemistrylabs-${type}.xml)
        message(FATAL_ERROR "no bench file type for ${program} in the desktop's database")
    endif()
    file(READ ${prefix}/${DATADIR}/applications/${id}.desktop entry)
    if(NOT entry MATCHES "Exec=${program} %f\nMimeType=application/x-chemistrylabs-${type};")
        message(FATAL_ERROR "${id}.desktop does not open its bench files")
    endif()
endforeach()

# Stripped as Debian strips: no symbols, and none of the compiler's notes either.
foreach(binary ${BINDIR}/Solution ${BINDIR}/Miscibil)
    execute_process(COMMAND ${OBJDUMP} --section-headers ${prefix}/${binary} OUTPUT_VARIABLE sections
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR sections MATCHES " \\.(comment|symtab|debug_info) ")
        message(FATAL_ERROR "${binary} is not stripped as Debian strips:\n${sections}")
    endif()
endforeach()

# The machine-readable copyright file is the licensing that reuse checks, and the changelog is CHANGELOG,
# whose latest entry is the release the catalogue entries name.
file(READ ${prefix}/${DOC_DIR}/copyright copyright)
file(READ ${SOURCE_DIR}/.reuse/dep5 dep5)
if(NOT copyright STREQUAL dep5
   OR NOT copyright MATCHES "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")
    message(FATAL_ERROR "${DOC_DIR}/copyright is not .reuse/dep5, a machine-readable copyright file")
endif()
find_program(gzip gzip REQUIRED)
# unzip FILE VARIABLE: the text of a gzip file.
function(unzip file variable)
    execute_process(COMMAND ${gzip} -dc ${file} RESULT_VARIABLE status OUTPUT_VARIABLE text)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "not a gzip file: ${file}")
    endif()
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()
unzip(${prefix}/${DOC_DIR}/changelog.gz changelog)
file(READ ${SOURCE_DIR}/CHANGELOG source_changelog)
if(NOT changelog STREQUAL source_changelog OR NOT changelog MATCHES "^labs \\(${VERSION}\\) ")
    message(FATAL_ERROR "${DOC_DIR}/changelog.gz is not CHANGELOG, or not of version ${VERSION}")
endif()

# The manual pages, English and Greek: each renders without a word from groff (as lintian renders them),
# names its program's release, and lists the options its program's --help lists, in the same order; the
# English ones have the whatis entry that apropos reads. man finds them by name in either language.
find_program(man man REQUIRED)
find_program(lexgrog lexgrog REQUIRED)
set(release_date)
foreach(program Solution Miscibil)
    foreach(language en el)
        if(language STREQUAL en)
            set(page ${MANDIR}/man1/${program}.1.gz)
            set(help_options --lang en --help)
        else()
            set(page ${MANDIR}/el/man1/${program}.1.gz)
            set(help_options --help)
        endif()
        if(NOT EXISTS ${prefix}/${page})
            message(FATAL_ERROR "not installed: ${page}")
        endif()
        execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANROFFSEQ= MANWIDTH=80
                                ${man} --warnings -E UTF-8 -l -Tutf8 -Z ${prefix}/${page}
                        RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE warnings)
        if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
            message(FATAL_ERROR "${page} does not render cleanly (${status}):\n${warnings}")
        endif()
        unzip(${prefix}/${page} source)
        if(NOT source MATCHES "\n\\.TH [A-Z]+ 1 ([0-9-]+) \"labs ${VERSION}\" ")
            message(FATAL_ERROR "${page} does not name release ${VERSION} in its .TH line")
        endif()
        set(release_date ${CMAKE_MATCH_1})
        if(language STREQUAL en)
            execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${lexgrog} ${prefix}/${page}
                            RESULT_VARIABLE status OUTPUT_VARIABLE whatis)
            if(NOT status EQUAL 0 OR NOT whatis MATCHES ": \"${program} - [^\"]+\"")
                message(FATAL_ERROR "${page} has no whatis entry: ${whatis}")
            endif()
        endif()

        # The page's options are the .TP entries of its OPTIONS section (ΕΠΙΛΟΓΕΣ in Greek); --help's,
        # the lines that start with an option.
        string(REGEX REPLACE ".*\n\\.SH (OPTIONS|ΕΠΙΛΟΓΕΣ)\n" "" options_section "${source}")
        string(REGEX REPLACE "\n\\.SH .*" "" options_section "${options_section}")
        string(REGEX MATCHALL "\\.TP\n\\.BI? [^\n]+" page_entries "${options_section}")
        set(page_options)
        foreach(entry IN LISTS page_entries)
            string(REGEX MATCHALL "\\\\-\\\\-[a-z-]+" names "${entry}")
            string(REPLACE "\\-" "-" names "${names}")
            list(APPEND page_options "${names}")
        endforeach()
        execute_process(COMMAND ${prefix}/${BINDIR}/${program} ${help_options}
                        RESULT_VARIABLE status OUTPUT_VARIABLE help ERROR_VARIABLE help)
        string(REGEX MATCHALL "\n +-[^\n]+" help_lines "\n${help}")
        set(help_options)
        foreach(line IN LISTS help_lines)
            string(REGEX REPLACE "^\n +([^ ]+( [^ ]+)*)(  .*)?$" "\\1" column "${line}")
            string(REGEX MATCHALL "--[a-z-]+" names "${column}")
            list(APPEND help_options "${names}")
        endforeach()
        if(NOT status EQUAL 0 OR help_options STREQUAL "" OR NOT page_options STREQUAL help_options)
            message(FATAL_ERROR "${page} lists the options ${page_options}, ${program} ${help_options} in:\n"
                                "${help}")
        endif()
    endforeach()
    # (man's -M finds no language's pages; MANPATH does.)
    set(manpath ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANPATH=${prefix}/${MANDIR})
    execute_process(COMMAND ${manpath} ${man} -w ${program} OUTPUT_VARIABLE found)
    execute_process(COMMAND ${manpath} ${man} -L el_GR.UTF-8 -w ${program} OUTPUT_VARIABLE found_el)
    if(NOT found STREQUAL "${prefix}/${MANDIR}/man1/${program}.1.gz\n"
       OR NOT found_el STREQUAL "${prefix}/${MANDIR}/el/man1/${program}.1.gz\n")
        message(FATAL_ERROR "man finds ${program}(1) at ${found} and in Greek at ${found_el}")
    endif()
endforeach()

foreach(id IN LISTS ids)
    file(READ ${prefix}/${DATADIR}/metainfo/${id}.metainfo.xml metainfo)
    if(NOT metainfo MATCHES "<release version=\"${VERSION}\" date=\"${release_date}\">[ \n]*<description>"
       OR NOT metainfo MATCHES "<project_license>GPL-3.0-or-later</project_license>")
        message(FATAL_ERROR "${id}.metainfo.xml does not name the release of CHANGELOG with its notes (${VERSION} "
                            "of ${release_date}) or the licence")
    endif()
endforeach()
file(REMOVE_RECURSE ${root})
