// The program's one decimal separator: the user's locale's, as the core's number functions take it.
#pragma once

namespace kordel {

/// QLocale()'s decimal point when it is a single ASCII character (',' under Russian, '.' under
/// English), otherwise '.'. The number format writes it, the conversion reads it and the key
/// filters admit it.
char localeDecimalSeparator();

}  // namespace kordel
