// Entries and other numbers do not mix: each of these would compile if an entry were a plain int, and
// each is a mistake the catalog's users have made or could make without noticing.
#include "can/can_rules.h"
#include "catalog/catalog.h"
#include "catalog/entries.h"
#include "common/message.h"
#include "editing/table_columns.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace zz {
namespace {

static_assert(!std::is_convertible_v<int, CatalogEntry>, "a number is not an entry");
static_assert(!std::is_convertible_v<CatalogEntry, int>, "an entry is not a row, a column or a count");

// The row form's prefix, row number and text cannot be given in another order.
static_assert(std::is_invocable_v<decltype(&Message::row), CatalogEntry, int, CatalogEntry>);
static_assert(!std::is_invocable_v<decltype(&Message::row), int, CatalogEntry, CatalogEntry>);
static_assert(!std::is_invocable_v<decltype(&Message::row), CatalogEntry, CatalogEntry, int>);

// A column's title, hint and width cannot trade places in its record.
static_assert(!std::is_constructible_v<ColumnLook, int, CatalogEntry, CatalogEntry>);
static_assert(!std::is_constructible_v<ColumnLook, CatalogEntry, int, CatalogEntry>);
static_assert(std::is_constructible_v<ColumnLook, CatalogEntry, CatalogEntry, int>);

// A run of consecutive entries is walked from its first one.
static_assert(kEntryReceiveByte1Column + 7 == CatalogEntry(kEntryReceiveByte1Column.number() + 7));
static_assert(CanReceiveRule::kAttributes[CanReceiveRule::Byte1 + 7].column.look.titleEntry ==
              kEntryReceiveByte1Column + 7);

TEST(CatalogEntry, EntriesOutsideTheCatalogReadAsEmptyInsteadOfFailing) {
    Catalog catalog;
    catalog.resetToEnglish();
    for (const int n : {-1, Catalog::kSize, Catalog::kSize + 1000}) {
        EXPECT_EQ(catalog.text(CatalogEntry(n)), "") << n;
        catalog.set(CatalogEntry(n), "ignored");
        EXPECT_EQ(catalog.compose(Message::entry(CatalogEntry(n)).then("x")), "x") << n;
    }
    EXPECT_EQ(catalog.size(), Catalog::kSize);
}

TEST(CatalogEntry, ACountTakesTheSingularForExactlyOneAndThePluralOtherwise) {
    Catalog catalog;
    catalog.resetToEnglish();
    const CatalogEntry one(5390), many(5391);
    catalog.set(one, " Rahmen");
    catalog.set(many, " Rahmen (mehrere)");
    const struct {
        long long n;
        const char* text;
    } cases[] = {
        {0, "0 Rahmen (mehrere)"}, {1, "1 Rahmen"}, {2, "2 Rahmen (mehrere)"}, {-1, "-1 Rahmen (mehrere)"}};
    for (const auto& c : cases)
        EXPECT_EQ(catalog.compose(Message().count(c.n, one, many)), c.text) << c.n;
}

} // namespace
} // namespace zz
