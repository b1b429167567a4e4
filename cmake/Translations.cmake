# How lupdate reads the window texts out of the sources into translations/kordeld_en.ts: the
# folders that hold them (the window's layers, and model/ for the kinds' table, whose window texts
# carry the core's marker KORDEL_WINDOW_TEXT), Russian as the source language, no line numbers (so
# the file changes only where a text does). Used by the update target and by the test that the file
# is current. Paths are relative to the source tree.
set(KORDEL_LUPDATE_DIRS model ui print app)
set(KORDEL_LUPDATE_OPTIONS
    -tr-function-alias QT_TRANSLATE_NOOP+=KORDEL_WINDOW_TEXT
    -I . -extensions cpp,h -locations none -no-obsolete -no-ui-lines
    -source-language ru_RU -target-language en_US)
set(KORDEL_TS_FILE translations/kordeld_en.ts)
