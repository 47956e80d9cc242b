#pragma once
// Decimal numbers as the user writes them: Float32 initial values are typed with the decimal separator
// of the user's number format, so a project compiles the same way on the machine where it was edited.
#include <optional>
#include <string_view>

namespace zz {

// The decimal separator of the user's locale, read once per run; "." when the locale cannot be determined.
char userDecimalSeparator();

// An optional sign, digits with at most one `separator`, an optional exponent; blanks around the
// number are allowed. Anything else, and values a single-precision number cannot hold, give nullopt.
std::optional<float> parseUserDecimal(std::string_view text, char separator);

} // namespace zz
