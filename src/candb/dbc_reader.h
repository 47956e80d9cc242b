#pragma once
// Reads a CAN database from a DBC file: the whole database, or the first place where the file is not
// what the reader expected, and nothing of it. Damage the common CAN tools read past (a statement missing
// its ';', an unknown multiplexer mark) is read past too, with a warning in the database. The text may be
// UTF-8 (with or without a byte-order mark) or Windows-1252, with CR LF or LF line ends. Sections the
// converter has no use for (environment variables, signal groups, relations, bit timing...) are passed over.
#include "candb/can_database.h"
#include "candb/dbc_error.h"

#include <filesystem>
#include <string_view>
#include <variant>

namespace zz {

using DbcReadResult = std::variant<CanDatabase, DbcError>;

DbcReadResult readDbc(std::string_view bytes);
DbcReadResult readDbcFile(const std::filesystem::path& file);

} // namespace zz
