# Installs the build into PREFIX and checks that every file a desktop and the programs need is in
# its place: cmake -DBUILD_DIR=… -DPREFIX=… -P CheckInstall.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(expected
    bin/kordeld bin/kordeld-calc
    share/kordeld/material.dbf share/kordeld/help.htm share/kordeld/help_en.htm
    share/doc/kordeld/validation.md share/doc/kordeld/signs.svg share/doc/kordeld/signs_en.svg
    share/doc/kordeld/weight.svg share/doc/kordeld/weight_en.svg
    share/applications/kordeld.desktop
    share/mime/packages/kordeld.xml
    share/icons/hicolor/scalable/apps/kordeld.svg
    share/man/man1/kordeld.1.gz share/man/en/man1/kordeld.1.gz
    share/man/man1/kordeld-calc.1.gz share/man/en/man1/kordeld-calc.1.gz)
foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/kordeld.png)
endforeach()
foreach(f ${expected})
    if(NOT EXISTS ${PREFIX}/${f})
        message(FATAL_ERROR "not installed: ${f}")
    endif()
endforeach()
# The shipped files are the source tree's, byte for byte.
get_filename_component(SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
foreach(pair "data/material.dbf;share/kordeld/material.dbf" "app/help.htm;share/kordeld/help.htm"
             "app/help_en.htm;share/kordeld/help_en.htm"
             "docs/validation.md;share/doc/kordeld/validation.md")
    list(GET pair 0 from)
    list(GET pair 1 to)
    file(SHA256 ${SOURCE_DIR}/${from} a)
    file(SHA256 ${PREFIX}/${to} b)
    if(NOT a STREQUAL b)
        message(FATAL_ERROR "${to} differs from ${from}")
    endif()
endforeach()
# A PNG of the theme is a PNG of its size (width and height in the IHDR chunk).
file(READ ${PREFIX}/share/icons/hicolor/48x48/apps/kordeld.png header LIMIT 24 HEX)
if(NOT header MATCHES "^89504e470d0a1a0a0000000d4948445200000030" OR NOT header MATCHES "00000030$")
    message(FATAL_ERROR "48x48/apps/kordeld.png is not a 48 x 48 PNG: ${header}")
endif()
find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
    execute_process(COMMAND ${VALIDATE} ${PREFIX}/share/applications/kordeld.desktop
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT result EQUAL 0 OR NOT out STREQUAL "")
        message(FATAL_ERROR "desktop-file-validate: ${out}")
    endif()
else()
    message(FATAL_ERROR "desktop-file-validate is missing (package desktop-file-utils)")
endif()
# The installed program runs from there.
execute_process(COMMAND ${PREFIX}/bin/kordeld --version OUTPUT_VARIABLE version RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT version MATCHES "^kordeld [0-9]")
    message(FATAL_ERROR "installed kordeld --version: ${result} ${version}")
endif()
# Each help's link to the accuracy page leads to the installed page.
foreach(name help.htm help_en.htm)
    file(READ ${PREFIX}/share/kordeld/${name} help)
    string(REGEX MATCH "href=\"([^\"#]*validation\\.md)" link "${help}")
    if(NOT link OR NOT EXISTS ${PREFIX}/share/kordeld/${CMAKE_MATCH_1})
        message(FATAL_ERROR "${name}'s link to validation.md leads nowhere: ${link}")
    endif()
endforeach()
# The manual pages speak their language: the English ones hold no Russian letter.
foreach(page share/man/en/man1/kordeld-calc.1.gz share/man/en/man1/kordeld.1.gz)
    if(page MATCHES "\\.gz$")
        execute_process(COMMAND gzip -dc ${PREFIX}/${page} OUTPUT_VARIABLE text)
    else()
        file(READ ${PREFIX}/${page} text)
    endif()
    # (CMake's expressions see bytes: the commonest Russian letters are looked for one by one.)
    foreach(letter о е а и н т с р в л)
        string(FIND "${text}" "${letter}" at)
        if(NOT at EQUAL -1)
            message(FATAL_ERROR "${page} is not an English manual page: it holds \"${letter}\"")
        endif()
    endforeach()
    if(NOT text MATCHES "NAME")
        message(FATAL_ERROR "${page} has no NAME section")
    endif()
endforeach()
