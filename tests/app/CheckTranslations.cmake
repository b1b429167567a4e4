# The English texts are complete and current: lupdate, run over the sources as the update target
# runs it, finds nothing new, nothing gone and nothing unfinished in translations/kordeld_en.ts, and
# says nothing (a warning means a text it could not place in its context).
# cmake -DSOURCE_DIR=… -DLUPDATE=… -DWORK=… -P CheckTranslations.cmake
include(${SOURCE_DIR}/cmake/Translations.cmake)
set(committed ${SOURCE_DIR}/${KORDEL_TS_FILE})
set(updated ${WORK}/kordeld_en.ts)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY_FILE ${committed} ${updated})
execute_process(
    COMMAND ${LUPDATE} ${KORDEL_LUPDATE_OPTIONS} ${KORDEL_LUPDATE_DIRS} -ts ${updated}
    WORKING_DIRECTORY ${SOURCE_DIR}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${result}): ${err}")
endif()
string(REGEX REPLACE "Scanning directory '[^']*'\\.\\.\\.\n" "" said "${err}")
string(REGEX MATCH "Found [^\n]*" found "${out}")
if(NOT said STREQUAL "")
    message(FATAL_ERROR "lupdate warns about the sources:\n${said}")
endif()
file(READ ${committed} before)
file(READ ${updated} after)
if(NOT before STREQUAL after)
    message(FATAL_ERROR "${KORDEL_TS_FILE} is not current with the sources (${found}): run "
                        "cmake --build build --target kordeld_update_translations, translate what "
                        "comes in unfinished and commit the file")
endif()
string(REGEX MATCHALL "<source>[^<]*</source>\n *<translation type=\"unfinished\"" unfinished
       "${after}")
list(LENGTH unfinished count)
if(count GREATER 0)
    message(FATAL_ERROR "${count} texts are not translated in ${KORDEL_TS_FILE}:\n${unfinished}")
endif()
if(after MATCHES "type=\"(vanished|obsolete)\"" OR after MATCHES "<translation></translation>")
    message(FATAL_ERROR "${KORDEL_TS_FILE} holds old or empty translations")
endif()
