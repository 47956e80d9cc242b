// CAN_Signals.xml: what an import keeps of every signal reads back the same, and a damaged file is told.
#include "candb/dbc_test_support.h"
#include "canimport/signal_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace zz {
namespace {

TEST(SignalFile, EveryDecodeEntryReadsBackAsItWasWritten) {
    const CanDatabase db = test::readOrFail(R"(VERSION ""
BU_: GW ECU
BO_ 2147484000 Drive: 8 ECU
 SG_ Mode M : 0|4@1+ (1,0) [0|15] "" GW
 SG_ Speed m1 : 15|12@0- (0.1,-40.25) [-40.25|1e+06] "km/h" GW
 SG_ Torque m2 : 8|32@1- (1,0) [0|0] "N m" GW
BO_ 300 Flags: 1 ECU
 SG_ Lamp : 0|1@1+ (1,0) [0|1] "" GW
VAL_ 2147484000 Mode 0 "Off" 1 "Speed \"fast\"" 2 "Torque" ;
SIG_VALTYPE_ 2147484000 Torque : 1;
)");
    CanImportChoice choice;
    choice.receive = {"all"};
    const std::vector<ImportedMessage> messages = importedMessages(planCanImport(db, choice, {}));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].signals[0].decode.valueNames.size(), 3u);
    EXPECT_EQ(messages[0].signals[1].decode.multiplexValue, 1u);
    // Where the signal lies in its frame, which its decode entry no longer tells.
    EXPECT_EQ(messages[0].signals[1].frame, (FramePlace{15, false}));

    const CanSignals read = parseCanSignals(canSignalsText(messages));
    EXPECT_EQ(read.status, LoadStatus::Loaded);
    EXPECT_EQ(read.messages, messages);
    EXPECT_NE(canSignalsText(messages).find("<!--SW_VERSION = 1.003-->"), std::string::npos);
}

// A number the file holds reads as the shortest decimal reading takes it, whether plain digits, a
// fraction, an exponent, a sign or more digits than an int holds; text that is no number reads as 0.
TEST(SignalFile, NumbersReadAsTheirDecimalText) {
    const std::pair<const char*, double> cases[] = {
        {"0", 0},
        {"7", 7},
        {"007", 7},
        {"123456789", 123456789},
        {"9876543210", 9876543210.0},
        {"0.1", 0.1},
        {"-40.25", -40.25},
        {"1e+06", 1e6},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
    };
    for (const auto& [text, value] : cases) {
        const std::string file =
            std::string("<CAN_Signals><message Name=\"M\"><signal Name=\"S\" Factor=\"") + text +
            "\"/></message></CAN_Signals>";
        const CanSignals read = parseCanSignals(file);
        ASSERT_EQ(read.messages.size(), 1u) << text;
        EXPECT_EQ(read.messages[0].signals.at(0).decode.factor, value) << text;
    }
}

TEST(SignalFile, AMissingFileHoldsNoSignalsAndADamagedOneIsToldByTheCheck) {
    const test::TempFolder project;
    const auto file = project.file(std::string(kCanSignalsFileName));
    EXPECT_EQ(loadCanSignals(file).status, LoadStatus::Missing);
    EXPECT_FALSE(checkCanSignalsFile(file));
    project.write(std::string(kCanSignalsFileName), "<CAN_Signals><message Name=\"A\"");
    EXPECT_EQ(loadCanSignals(file).status, LoadStatus::Damaged);
    EXPECT_TRUE(loadCanSignals(file).messages.empty());
    EXPECT_TRUE(checkCanSignalsFile(file));
}

} // namespace
} // namespace zz
