// A signal's raw value in a payload, worked out by hand for each byte order.
#include "candb/signal_bits.h"

#include <bit>
#include <gtest/gtest.h>
#include <vector>

namespace zz {
namespace {

TEST(SignalBits, RawValuesInTheFilesOwnNumbering) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> payload;
        int startBit;
        int bitLength;
        bool littleEndian;
        std::uint64_t bits;
        std::int64_t signExtended;
    };
    // For "Intel across a byte border", the two bytes read as 0xCDAB. Shifting right by 4 and
    // keeping 8 bits gives 0xDA, and since its top bit is set the sign-extended value is 0xDA-256
    // = -38. For "Motorola from the middle of byte 0 into byte 1", start bit 3 takes bits 3..0 of
    // byte 0 (0xB) and then bits 7..4 of byte 1 (0xC). That makes 0xBC, or -68 sign-extended.
    const Case cases[] = {
        {"Intel byte", {0x12, 0x34}, 0, 8, true, 0x12, 0x12},
        {"Intel across a byte border", {0xAB, 0xCD}, 4, 8, true, 0xDA, -38},
        {"Intel negative nibble", {0x0F}, 0, 4, true, 0xF, -1},
        {"Intel high bits of the last byte", {0x00, 0x80}, 15, 1, true, 1, -1},
        {"Intel 64 bits",
         {1, 2, 3, 4, 5, 6, 7, 0x88},
         0,
         64,
         true,
         0x8807060504030201u,
         static_cast<std::int64_t>(0x8807060504030201u)},
        {"Motorola word from bit 7", {0x12, 0x34}, 7, 16, false, 0x1234, 0x1234},
        {"Motorola from the middle of byte 0 into byte 1", {0xAB, 0xCD}, 3, 8, false, 0xBC, -68},
        {"Motorola from bit 0 to bit 7 of the next byte", {0x01, 0xFE}, 0, 8, false, 0xFF, -1},
        {"Motorola single bit", {0x00, 0x40}, 14, 1, false, 1, -1},
        {"Motorola 12 bits ending inside byte 1", {0x12, 0x34}, 7, 12, false, 0x123, 0x123},
        {"Motorola 64 bits", {1, 2, 3, 4, 5, 6, 7, 8}, 7, 64, false, 0x0102030405060708u, 0x0102030405060708},
        {"Motorola in the last byte of an FD frame", std::vector<std::uint8_t>(64, 0x5A), 511, 8, false, 0x5A,
         0x5A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // bits holds the bitLength bits unsigned. signExtended treats the top one of them as the
        // sign, so a 1-bit field of 1 reads as -1.
        const auto raw = decodeRawSignal(c.payload, c.startBit, c.bitLength, c.littleEndian);
        ASSERT_TRUE(raw.has_value());
        EXPECT_EQ(raw->bits, c.bits);
        EXPECT_EQ(raw->signExtended, c.signExtended);
    }
}

TEST(SignalBits, SignalsThatDoNotFitThePayloadHaveNoValue) {
    struct Case {
        const char* name;
        std::size_t bytes;
        int startBit;
        int bitLength;
        bool littleEndian;
    };
    // Each case lies outside the payload or outside a 64-bit raw value. For example, Intel 60+8
    // needs bit 67 of a 64-bit frame, and Motorola start bit 63 is bit 7 of the last byte, so 16
    // bits run into a ninth byte.
    const Case cases[] = {
        {"Intel past the last byte", 8, 60, 8, true},
        {"Motorola past the last byte", 8, 63, 16, false},
        {"Motorola 64 bits in 7 bytes", 7, 7, 64, false},
        {"Motorola start bit outside the payload", 1, 8, 1, false},
        {"no bits", 8, 0, 0, true},
        {"more bits than a raw value holds", 16, 0, 65, true},
        {"negative start bit", 8, -1, 1, true},
        {"empty payload", 0, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> payload(c.bytes, 0xFF);
        EXPECT_FALSE(decodeRawSignal(payload, c.startBit, c.bitLength, c.littleEndian).has_value());
        // signalFits must reject the same cases as decodeRawSignal, given only the payload size.
        EXPECT_FALSE(signalFits(c.startBit, c.bitLength, c.littleEndian, c.bytes));
    }
}

TEST(SignalBits, FloatSignalsHoldTheirIeeeBits) {
    const float single = -1.5f;
    const auto singleBits = std::bit_cast<std::uint32_t>(single);
    // The float's bytes go in least significant first, the Intel order.
    const std::vector<std::uint8_t> intel = {
        static_cast<std::uint8_t>(singleBits), static_cast<std::uint8_t>(singleBits >> 8),
        static_cast<std::uint8_t>(singleBits >> 16), static_cast<std::uint8_t>(singleBits >> 24)};
    const auto raw = decodeRawSignal(intel, 0, 32, true);
    ASSERT_TRUE(raw);
    EXPECT_EQ(std::bit_cast<float>(static_cast<std::uint32_t>(raw->bits)), single);

    // Reversed bytes read from bit 7 of byte 0 as Motorola must give the same 32 bits, which the
    // test checks against the Intel read.
    const std::vector<std::uint8_t> motorola(intel.rbegin(), intel.rend());
    const auto big = decodeRawSignal(motorola, 7, 32, false);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->bits, raw->bits);
}

} // namespace
} // namespace zz
