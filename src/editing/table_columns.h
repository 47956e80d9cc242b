#pragma once
// An editor's table declares its columns once, in file order: for each data column the file field it
// holds, its title and hint (catalog entries), its design width and how its cells are edited. The
// editors take their titles, hints, widths and cell editors from these records, and the file readers
// and writers their field names, so a column is added in one place.
//
// The table shows the row number before the data columns; tableColumn() is the one place that counts
// that column in, so callers name data columns and never add 1 themselves.
#include "common/catalog_entry.h"

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace zz {

// How a column's cells are edited.
enum class CellKind { Text, CheckBox, Choice, BytePosition };

// What the user sees of a column: its title, its hint (none for some) and its width in pixels.
struct ColumnLook {
    CatalogEntry titleEntry;
    std::optional<CatalogEntry> hintEntry;
    int width = 100;
};

struct TableColumn {
    const char* field; // the file's attribute
    ColumnLook look;
    CellKind kind = CellKind::Text;
};

// The column of the row numbers, before the data columns.
inline constexpr int kNumberColumn = 0;

// The table column of data column `dataColumn` (counted from 0).
constexpr int tableColumn(int dataColumn) {
    return dataColumn + 1;
}
template <class Field>
requires std::is_enum_v<Field>
constexpr int tableColumn(Field field) {
    return static_cast<int>(field) + 1;
}

// The table column holding file field `field` among `columns`; -1 when none does.
constexpr int columnOfField(std::span<const TableColumn> columns, std::string_view field) {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (std::string_view(columns[i].field) == field) return tableColumn(static_cast<int>(i));
    return -1;
}

} // namespace zz
