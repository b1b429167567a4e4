# Puts the figure of the signs from kordeld-calc --help into its manual page as it stands: help2man
# reads its lines as options and descriptions, so they are set anew here, unfilled (.nf ... .fi).
# cmake -DPROGRAM=kordeld-calc -DLANGUAGE=ru|en -DMAN=kordeld-calc.1 -P ManFigure.cmake
if(NOT LANGUAGE)
    set(LANGUAGE ru)
endif()
# The figure's last line, and the paragraph after it where help2man's page goes on.
if(LANGUAGE STREQUAL "en")
    set(lastText "Mx < 0 in a span under a downward load")
    set(nextParagraph ".IP\nA positive force")
else()
    set(lastText "Mx < 0 в пролете под нагрузкой вниз")
    set(nextParagraph ".IP\nСила со знаком плюс")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${PROGRAM} --language ${LANGUAGE}
                        --help
                OUTPUT_VARIABLE help RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --help failed: ${result}")
endif()
# The figure: from its axis line "X ^" to the line under the span, as --help prints it.
string(FIND "${help}" "        X ^" first)
string(FIND "${help}" "${lastText}" last)
if(first LESS 0 OR last LESS first)
    message(FATAL_ERROR "no figure of the signs in ${PROGRAM} --help")
endif()
math(EXPR length "${last} - ${first}")
string(SUBSTRING "${help}" ${first} ${length} figure)
string(SUBSTRING "${help}" ${last} -1 tail)
string(FIND "${tail}" "\n" lineEnd)
string(SUBSTRING "${tail}" 0 ${lineEnd} lastLine)
set(figure "${figure}${lastLine}")
# roff: a backslash is written \e; no line may begin with a dot or an apostrophe.
string(REPLACE "\\" "\\e" figure "${figure}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" figure "${figure}")

file(READ ${MAN} page)
string(FIND "${page}" ".TP\nX ^" from)
string(FIND "${page}" "${nextParagraph}" to)
if(from LESS 0 OR to LESS from)
    message(FATAL_ERROR "the figure of the signs is not where help2man puts it in ${MAN}")
endif()
string(SUBSTRING "${page}" 0 ${from} before)
string(SUBSTRING "${page}" ${to} -1 after)
file(WRITE ${MAN} "${before}.PP\n.nf\n${figure}\n.fi\n${after}")
