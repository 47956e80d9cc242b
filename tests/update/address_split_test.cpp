/*
 * Checks that splitDottedAddress accepts four dotted integer parts, each at most 255, keeping each
 * part's text as typed, and that joinOctets puts parts back together with dots and no other
 * change.
 */
#include "update/address_split.h"

#include <gtest/gtest.h>

namespace zz {
namespace {

// `parts` is compared only when `accepted` is true.
struct SplitCase {
    const char* text;
    bool accepted;
    OctetTexts parts; // when accepted
};

TEST(DottedAddressSplit, AcceptsFourOctetsAndKeepsTheirTexts) {
    const SplitCase cases[] = {
        {"192.168.2.205", true, {"192", "168", "2", "205"}},
        {"10 . 1 . 2 . 3", true, {"10", "1", "2", "3"}},
        {"\t 10.0.0.1 \r\n", true, {"10", "0", "0", "1"}},
        {"0.0.0.0", true, {"0", "0", "0", "0"}},
        {"255.255.255.255", true, {"255", "255", "255", "255"}},
        {"0x0A.$ff.x1.+7", true, {"0x0A", "$ff", "x1", "+7"}}, // integer texts, kept as typed
        {"010.1.2.3", true, {"010", "1", "2", "3"}},
        {"10.1.2", false, {}},
        {"10.1.2.3.4", false, {}}, // the fourth part "3.4" is not a number
        {"10.0.0.300", false, {}},
        {"10.0.0.256", false, {}},
        {"10.0.-1.0", false, {}},
        {"10..2.3", false, {}},
        {"a.b.c.d", false, {}},
        {"1000.0.0.1", false, {}},
        {"10.0.0.", false, {}},
        {"", false, {}},
        {"   ", false, {}},
        {"...", false, {}},
        {"10.0.0.1x", false, {}},
        {"99999999999.0.0.1", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parts = splitDottedAddress(c.text);
        // An ASSERT ends the whole test at the first wrong acceptance, so `*parts` below is read
        // only when it holds a value.
        ASSERT_EQ(parts.has_value(), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(*parts, c.parts);
        }
    }
}

TEST(DottedAddressSplit, JoinsOctetsAsTyped) {
    EXPECT_EQ(joinOctets({"192", "168", "2", "205"}), "192.168.2.205");
    // Spaces and empty parts are kept as given: " 10", "", "x" and "4 " join to " 10..x.4 ".
    EXPECT_EQ(joinOctets({" 10", "", "x", "4 "}), " 10..x.4 ");
}

} // namespace
} // namespace zz
