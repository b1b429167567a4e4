# Writes the bytes of INPUT as a C++ array (kordel::kShippedMaterialTable) into OUTPUT.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" length)
math(EXPR size "${length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT}
"// Generated from data/material.dbf at build time; do not edit.\n"
"#include <cstddef>\n"
"namespace kordel {\n"
"extern const unsigned char kShippedMaterialTable[];\n"
"extern const std::size_t kShippedMaterialTableSize;\n"
"const unsigned char kShippedMaterialTable[] = {\n${bytes}\n};\n"
"const std::size_t kShippedMaterialTableSize = ${size};\n"
"}  // namespace kordel\n")
