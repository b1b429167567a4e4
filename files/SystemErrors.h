// The system's reasons for a failed file operation in the program's own words, for the brackets
// of a file error ("Ошибка ввода-вывода: a.val (нет такого файла)").
#pragma once

#include <sys/types.h>

#include <string>

namespace kordel {

/// The reason an errno value gives, in the chosen language: "нет такого файла", "нет доступа", "нет
/// места на диске", ...; a value without a text of its own is "системная ошибка N".
std::string systemErrorText(int err);

/// What a name that is not a regular file names, said as the reason it is not read or replaced:
/// "папка, а не файл", "канал, а не файл", "сокет, а не файл", "устройство, а не файл".
std::string notAFileText(mode_t mode);

/// "Ошибка ввода-вывода: PATH (REASON)", the file error's text.
std::string fileErrorText(const std::string& path, const std::string& reason);

}  // namespace kordel
