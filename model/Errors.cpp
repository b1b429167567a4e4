// Texts of the program's own failures.
#include "model/Errors.h"

namespace kordel {

EListError::EListError(long long index)
    : KordelError("List index out of bounds (" + std::to_string(index) + ")") {}

EConvertError::EConvertError(const std::string& text)
    : KordelError("'" + text + "' is not a valid floating point value") {}

EReadError::EReadError() : EFileError("Ошибка чтения") {}

}  // namespace kordel
