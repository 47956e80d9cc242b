// The import plan on hand-written messages: how each kind of signal is carried, which messages are
// refused and why, timing, identifiers, names, the tables' limits.
#include "candb/dbc_test_support.h"
#include "canimport/import_plan.h"
#include "ethercat/layout.h"
#include "support/english_text.h"

#include <gtest/gtest.h>
#include <string>

namespace zz {
namespace {

using test::readOrFail;

// Plans with every message received; `project` defaults to empty tables, as for a fresh project.
CanImportPlan planAll(const CanDatabase& db, const CanImportTables& project = {}) {
    CanImportChoice choice;
    choice.receive = {"all"};
    return planCanImport(db, choice, project);
}

// Returns the first message with that name; if none has it, a non-fatal failure is recorded and a
// default-built static message is returned, so the caller's reads stay valid.
const PlannedMessage& messageNamed(const CanImportPlan& plan, std::string_view name) {
    for (const PlannedMessage& m : plan.messages)
        if (m.name == name) return m;
    ADD_FAILURE() << "no message " << name;
    static const PlannedMessage none;
    return none;
}

// One message per case, most with one signal; SIG_VALTYPE_ lines make floats.
constexpr std::string_view kSignals = R"(VERSION ""
BU_: GW ECU
BO_ 1 IntelU8: 8 ECU
 SG_ S : 8|8@1+ (1,0) [0|0] "" GW
BO_ 2 IntelS16: 8 ECU
 SG_ S : 16|16@1- (1,0) [0|0] "" GW
BO_ 3 IntelU32: 8 ECU
 SG_ S : 32|32@1+ (1,0) [0|0] "" GW
BO_ 4 IntelU16Unaligned: 8 ECU
 SG_ S : 4|16@1+ (1,0) [0|0] "" GW
BO_ 5 MotorolaU8: 8 ECU
 SG_ S : 15|8@0+ (1,0) [0|0] "" GW
BO_ 6 MotorolaU16: 8 ECU
 SG_ S : 7|16@0+ (1,0) [0|0] "" GW
BO_ 7 MotorolaS32: 8 ECU
 SG_ S : 15|32@0- (1,0) [0|0] "" GW
BO_ 8 MotorolaStraddling: 8 ECU
 SG_ S : 3|12@0+ (1,0) [0|0] "" GW
BO_ 9 Flags: 2 ECU
 SG_ A : 0|1@1+ (1,0) [0|0] "" GW
 SG_ B : 1|1@1+ (1,0) [0|0] "" GW
 SG_ C : 13|1@1+ (1,0) [0|0] "" GW
BO_ 10 Wide: 8 ECU
 SG_ S : 0|64@1+ (1,0) [0|0] "" GW
BO_ 11 Single: 4 ECU
 SG_ S : 0|32@1- (1,0) [0|0] "" GW
BO_ 12 Double: 8 ECU
 SG_ S : 0|64@1- (1,0) [0|0] "" GW
BO_ 13 Muxed: 8 ECU
 SG_ Mux M : 0|8@1+ (1,0) [0|0] "" GW
 SG_ P m0 : 8|16@1+ (1,0) [0|0] "" GW
 SG_ Q m1 : 8|8@1+ (1,0) [0|0] "" GW
BO_ 14 Fd: 16 ECU
 SG_ S : 0|8@1+ (1,0) [0|0] "" GW
BO_ 2147483748 ExtendedFlag: 1 ECU
 SG_ S : 0|8@1+ (1,0) [0|0] "" GW
BO_ 3000 ExtendedNoFlag: 1 ECU
 SG_ S : 0|8@1+ (1,0) [0|0] "" GW
BO_ 4294967295 BeyondTwentyNineBits: 1 ECU
 SG_ S : 0|8@1+ (1,0) [0|0] "" GW
SIG_VALTYPE_ 11 S : 1;
SIG_VALTYPE_ 12 S : 2;
)";

TEST(ImportPlan, EachKindOfSignalIsCarriedExactWhereTheMasterCanReadItAsItIsAndDecodedElsewhere) {
    // In every case below a signal is exact when one variable of a fitting type covers its bytes,
    // and otherwise decoded from an Array spanning the bytes it touches.
    const CanImportPlan plan = planAll(readOrFail(kSignals));
    ASSERT_TRUE(plan.fits());
    // firstByte, byteCount and reversed describe the frame bytes the signal's variable holds;
    // startBit is where the decode entry finds the signal within those bytes.
    struct Case {
        const char* message;
        const char* signal;
        SignalCarriage carried;
        const char* type; // of its variable
        int firstByte;
        int byteCount;
        bool reversed;
        int startBit; // of the decode entry
    };
    using enum SignalCarriage;
    // IntelU16Unaligned at 4|16 covers bits 4 to 19, bytes 0 to 2, so a 3-byte Array read from bit
    // 4; Flags C at bit 13 is bit 5 of byte 1; MotorolaS32 at 15|32@0 runs from the top of byte 1
    // through byte 4, four whole bytes, so an exact Int32 with its bytes swapped.
    const Case cases[] = {
        {"IntelU8", "S", Exact, "UInt8", 1, 1, false, 0},
        {"IntelS16", "S", Exact, "Int16", 2, 2, false, 0},
        {"IntelU32", "S", Exact, "UInt32", 4, 4, false, 0},
        {"IntelU16Unaligned", "S", Decoded, "Array", 0, 3, false, 4},
        {"MotorolaU8", "S", Exact, "UInt8", 1, 1, false, 0},
        {"MotorolaU16", "S", Exact, "UInt16", 0, 2, true, 0},
        {"MotorolaS32", "S", Exact, "Int32", 1, 4, true, 0},
        {"MotorolaStraddling", "S", Decoded, "Array", 0, 2, false, 3},
        {"Flags", "A", Exact, "Bool", 0, 1, false, 0},
        {"Flags", "B", Exact, "Bool", 0, 1, false, 1},
        {"Flags", "C", Decoded, "Array", 1, 1, false, 5}, // bit 5 of its byte: no Bool sits there
        {"Wide", "S", Decoded, "Array", 0, 8, false, 0},
        {"Single", "S", Exact, "Float32", 0, 4, false, 0},
        {"Double", "S", Decoded, "Array", 0, 8, false, 0},
        {"Muxed", "Mux", Exact, "UInt8", 0, 1, false, 0},
        {"Muxed", "P", Decoded, "Array", 1, 2, false, 0},
        {"Muxed", "Q", Decoded, "Array", 1, 2, false, 0}, // shares byte 2 with P: one variable
        {"ExtendedFlag", "S", Exact, "UInt8", 0, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.message) + "." + c.signal);
        const PlannedMessage& m = messageNamed(plan, c.message);
        // An ASSERT here ends the whole test, and the trace names the message and signal it
        // stopped on.
        ASSERT_TRUE(m.imported) << test::englishText(m.reason);
        const auto s = std::find_if(m.signals.begin(), m.signals.end(),
                                    [&](const PlannedSignal& p) { return p.name == c.signal; });
        ASSERT_NE(s, m.signals.end());
        EXPECT_EQ(s->carried, c.carried) << test::englishText(s->reason);
        // Exact signals give a reason too, the type name of their variable.
        EXPECT_FALSE(s->reason.empty());
        ASSERT_GE(s->variable, 0);
        // variable indexes the message's own variables list, not the project's table.
        const PlannedVariable& v = m.variables[static_cast<std::size_t>(s->variable)];
        EXPECT_EQ(v.row.type, c.type);
        EXPECT_EQ(v.held.first, c.firstByte);
        EXPECT_EQ(v.held.count, c.byteCount);
        EXPECT_EQ(v.held.reversed, c.reversed);
        EXPECT_EQ(s->decode.startBit, c.startBit);
    }
    // The multiplexed pair shares its variable; the decode entry keeps the multiplexor value.
    const PlannedMessage& muxed = messageNamed(plan, "Muxed");
    // P (m0, bytes 1 and 2) and Q (m1, byte 1) overlap, so both read one Array; Q's entry keeps
    // multiplexor value 1 and Mux's entry is marked as the multiplexor.
    EXPECT_EQ(muxed.signals[1].variable, muxed.signals[2].variable);
    EXPECT_EQ(muxed.signals[2].decode.multiplexValue, 1u);
    EXPECT_TRUE(muxed.signals[0].decode.multiplexor);
}

TEST(ImportPlan, RulesTakeIdentifierFrameTypeLengthAndTheBytePositionOfEveryUsedFrameByte) {
    const CanImportPlan plan = planAll(readOrFail(kSignals));
    // Fd declares 16 bytes, more than a classic frame's 8, so it is refused and none of its
    // signals is carried.
    const PlannedMessage& fd = messageNamed(plan, "Fd");
    EXPECT_FALSE(fd.imported);
    EXPECT_NE(test::englishText(fd.reason).find("CAN FD"), std::string::npos);
    EXPECT_EQ(fd.signals[0].carried, SignalCarriage::None);

    const PlannedMessage& beyond = messageNamed(plan, "BeyondTwentyNineBits");
    EXPECT_FALSE(beyond.imported);
    EXPECT_NE(test::englishText(beyond.reason).find("beyond 29 bits"), std::string::npos);

    // 2147483748 is 2147483648 + 100: the top bit marks the identifier as extended, so the rule
    // holds 0x64 with the extended type, and extendedByRange stays false since the flag decided.
    const PlannedMessage& flag = messageNamed(plan, "ExtendedFlag");
    EXPECT_EQ(flag.receiveRule.text[CanReceiveRule::CobId], "0x00000064");
    EXPECT_EQ(flag.receiveRule.text[CanReceiveRule::Type], kCanTypeExtended);
    EXPECT_FALSE(flag.extendedByRange);
    // 3000 has no flag but is above 0x7FF, the largest 11-bit identifier, so it is taken as
    // extended by its value, with a note in the reason; 3000 is 0xBB8.
    const PlannedMessage& noFlag = messageNamed(plan, "ExtendedNoFlag");
    EXPECT_TRUE(noFlag.extended && noFlag.extendedByRange);
    EXPECT_EQ(noFlag.receiveRule.text[CanReceiveRule::CobId], "0x00000BB8");
    EXPECT_NE(test::englishText(noFlag.reason).find("taken as extended"), std::string::npos);

    // Two bytes of which only byte 1 is used; the Motorola value lands in reverse.
    const PlannedMessage& u8 = messageNamed(plan, "IntelU8");
    // IntelU8's signal sits only in the second frame byte: the first byte's column is None and the
    // second names the variable's position.
    EXPECT_EQ(u8.receiveRule.text[CanReceiveRule::Dim], "8");
    EXPECT_EQ(u8.receiveRule.text[CanReceiveRule::Byte1], "None");
    EXPECT_EQ(u8.receiveRule.text[CanReceiveRule::Byte1 + 1], u8.variables[0].row.position);
    EXPECT_EQ(u8.receiveRule.text[CanReceiveRule::Mnemonic], "IntelU8");
    const PlannedMessage& m16 = messageNamed(plan, "MotorolaU16");
    // MotorolaU16 holds bytes 0 and 1 swapped: frame byte 1 goes to position at + 1 and byte 2 to
    // at, so the big-endian value lies reversed in the data block.
    const int at = std::stoi(m16.variables[0].row.position);
    EXPECT_EQ(m16.receiveRule.text[CanReceiveRule::Byte1], std::to_string(at + 1));
    EXPECT_EQ(m16.receiveRule.text[CanReceiveRule::Byte1 + 1], std::to_string(at));
    const PlannedMessage& single = messageNamed(plan, "Single");
    // Single has Dim 4, so the fifth column is left empty, not None.
    EXPECT_EQ(single.receiveRule.text[CanReceiveRule::Byte1 + 4], ""); // past Dim 4
    EXPECT_EQ(plan.importedCount(), 15);                               // all but the CAN FD one
}

TEST(ImportPlan, TheNodeDecidesTheDirectionAndTheCycleTimeTheTiming) {
    const CanDatabase db = readOrFail(R"(VERSION ""
BU_: GW ECU
BO_ 100 Command: 2 GW
 SG_ Set : 0|16@1+ (1,0) [0|0] "" ECU
BO_ 101 Status: 1 ECU
 SG_ Level : 0|8@1+ (1,0) [0|0] "" GW
BO_ 102 Event: 1 GW
 SG_ Code : 0|8@1+ (1,0) [0|0] "" ECU
BO_ 103 Other: 1 ECU
 SG_ X : 0|8@1+ (1,0) [0|0] "" ECU
BA_DEF_ BO_ "GenMsgCycleTime" INT 0 10000;
BA_DEF_DEF_ "GenMsgCycleTime" 0;
BA_ "GenMsgCycleTime" BO_ 100 50;
BA_ "GenMsgCycleTime" BO_ 101 200;
)");
    // timeoutFactor multiplies a received message's cycle time for its timeout: Status's 200 times
    // 4 gives 800.
    CanImportChoice choice;
    choice.node = "GW";
    choice.timeoutFactor = 4;
    const CanImportPlan plan = planCanImport(db, choice, {});
    ASSERT_EQ(plan.messages.size(), 3u); // Other neither comes from GW nor reaches it
    const PlannedMessage& command = messageNamed(plan, "Command");
    EXPECT_EQ(command.direction, CanImportDirection::Send);
    EXPECT_EQ(command.sendRule.text[CanSendRule::OnTimer], "Y");
    EXPECT_EQ(command.sendRule.text[CanSendRule::OnChange], "N");
    // Command has its own cycle time of 50, so it is sent on a timer; Event has only the default
    // 0, so it is sent on change.
    EXPECT_EQ(command.sendRule.text[CanSendRule::Time], "50");
    const PlannedMessage& status = messageNamed(plan, "Status");
    EXPECT_EQ(status.direction, CanImportDirection::Receive);
    EXPECT_EQ(status.receiveRule.text[CanReceiveRule::TimeOut], "800");
    const PlannedMessage& event = messageNamed(plan, "Event");
    EXPECT_EQ(event.sendRule.text[CanSendRule::OnChange], "Y");
    EXPECT_EQ(event.sendRule.text[CanSendRule::OnTimer], "N");

    // Picked by identifier, decimal or hexadecimal, per direction.
    CanImportChoice byId;
    byId.receive = {"0x66"};
    byId.send = {"101"};
    const CanImportPlan picked = planCanImport(db, byId, {});
    ASSERT_EQ(picked.messages.size(), 2u);
    EXPECT_EQ(messageNamed(picked, "Status").direction, CanImportDirection::Send);
    EXPECT_EQ(messageNamed(picked, "Event").direction, CanImportDirection::Receive);
}

TEST(ImportPlan, NamesAreUniqueInTheirDirectionAndNewRowsFollowTheProjectsOwn) {
    const CanDatabase db = readOrFail(R"(VERSION ""
BU_: GW ECU
BO_ 1 First: 1 ECU
 SG_ Speed : 0|8@1+ (1,0) [0|0] "" GW
BO_ 2 Second: 1 ECU
 SG_ Speed : 0|8@1+ (1,0) [0|0] "" GW
BO_ 3 Third: 1 ECU
 SG_ Pump : 0|8@1+ (1,0) [0|0] "" GW
)");
    // The project already holds a Bool named Pump in S2M row 0 and one receive rule.
    CanImportTables project;
    project.variables.slaveToMaster[0] = VariableRow();
    project.variables.slaveToMaster[0].type = "Bool";
    project.variables.slaveToMaster[0].length = "1";
    project.variables.slaveToMaster[0].name = "Pump";
    project.receive.resize(1);
    project.receive[0].text[CanReceiveRule::CobId] = "7";
    const CanImportPlan plan = planAll(db, project);
    // The first Speed keeps its name; the second, and the Pump clashing with the project's, take
    // their message name and an underscore in front.
    EXPECT_EQ(plan.messages[0].variables[0].row.name, "Speed");
    EXPECT_EQ(plan.messages[1].variables[0].row.name, "Second_Speed");
    EXPECT_EQ(plan.messages[2].variables[0].row.name, "Third_Pump");
    // The project's Bool fills byte 0, so the first new variable takes slot 1 at position 1.
    EXPECT_EQ(plan.messages[0].variables[0].slot, 1);
    EXPECT_EQ(plan.messages[0].variables[0].row.position, "1"); // after the project's Bool byte
    EXPECT_EQ(plan.messages[0].ruleRow, 1);

    // Applied to a copy: one project rule plus three imported, and Pump plus three variables, with
    // Pump still first.
    CanImportTables after = project;
    applyCanImport(plan, after);
    EXPECT_EQ(usedRuleCount(after.receive), 4u);
    EXPECT_EQ(variableListLength(after.variables.slaveToMaster), 4);
    EXPECT_EQ(after.variables.slaveToMaster[0].name, "Pump");
}

TEST(ImportPlan, AFlagIsABoolOnlyWhereTheLayoutStartsItsRunAtTheFlagsOwnBit) {
    const CanDatabase db = readOrFail(R"(VERSION ""
BU_: GW ECU
BO_ 1 Flags: 2 ECU
 SG_ A : 0|1@1+ (1,0) [0|0] "" GW
 SG_ B : 8|1@1+ (1,0) [0|0] "" GW
)");
    // Byte 1's flag opens a run of Bools, so byte 2's flag would land at bit 1 of the same byte.
    const CanImportPlan fresh = planAll(db);
    EXPECT_EQ(fresh.messages[0].signals[0].carried, SignalCarriage::Exact);
    EXPECT_EQ(fresh.messages[0].signals[1].carried, SignalCarriage::Decoded);
    // After a project whose list ends in a Bool, even the first flag would not start a byte.
    CanImportTables project;
    project.variables.slaveToMaster[0].type = "Bool";
    project.variables.slaveToMaster[0].length = "1";
    const CanImportPlan after = planAll(db, project);
    EXPECT_EQ(after.messages[0].signals[0].carried, SignalCarriage::Decoded);
    EXPECT_EQ(test::englishText(after.messages[0].signals[0].reason), "flag whose Bool cannot sit at bit 0");
}

TEST(ImportPlan, APlanBeyondTheTablesListsWhatDoesNotFit) {
    std::string text = "VERSION \"\"\nBU_: GW ECU\n";
    for (int i = 1; i <= 300; ++i)
        text += "BO_ " + std::to_string(i) + " M" + std::to_string(i) + ": 8 ECU\n SG_ S" +
                std::to_string(i) + " : 0|64@1+ (1,0) [0|0] \"\" GW\n";
    // Each of the 300 messages carries one 64-bit signal in an 8-byte Array: 300 variables, over
    // the 256 allowed, and 300 × 8 = 2400 bytes, over 2000; 300 rules stay within 512.
    const CanImportPlan plan = planAll(readOrFail(text));
    EXPECT_FALSE(plan.fits());
    ASSERT_EQ(plan.overLimits().size(), 2u); // 300 variables, 2400 bytes; 300 rules fit
    // Only broken limits are listed, here the variable count before the data block.
    EXPECT_NE(test::englishText(plan.overLimits()[0]).find("variables: 300"), std::string::npos);
    EXPECT_NE(test::englishText(plan.overLimits()[1]).find("2400 bytes of at most 2000"), std::string::npos);
}

TEST(ImportPlan, TheDataBlockLimitCountsTheProjectsOwnVariables) {
    // The project's own Array already reaches byte 1995 of the 2000 of Slave to Master: one more 8-byte
    // message does not fit, though it would alone.
    CanImportTables project;
    project.variables.slaveToMaster[0].type = "Array";
    project.variables.slaveToMaster[0].length = "1995";
    // M is sent by X, no node in BU_, and is still received since planAll picks every message.
    const CanDatabase db = readOrFail("BU_: GW\nBO_ 1 M: 8 X\n SG_ S : 0|64@1+ (1,0) [0|0] \"\" GW\n");
    const CanImportPlan plan = planAll(db, project);
    EXPECT_FALSE(plan.fits());
    ASSERT_EQ(plan.overLimits().size(), 1u);
    // 1995 bytes plus M's 8 makes 2003.
    EXPECT_EQ(test::englishText(plan.overLimits()[0]), "S2M data block: 2003 bytes of at most 2000");
    EXPECT_TRUE(planAll(db).fits());
}

TEST(ImportPlan, OneFrameGetsOneRuleThoughTheFileWritesItTwice) {
    const CanImportPlan plan =
        planAll(readOrFail("BU_: GW\nBO_ 3000 Plain: 1 X\n SG_ A : 0|8@1+ (1,0) [0|0] \"\" GW\n"
                           "BO_ 2147486648 Flagged: 1 X\n SG_ B : 0|8@1+ (1,0) [0|0] \"\" GW\n"));
    // 2147486648 is 2147483648 + 3000, the flagged form of the same extended frame Plain becomes
    // by its value, so Flagged, coming second, is refused.
    ASSERT_EQ(plan.messages.size(), 2u);
    EXPECT_TRUE(plan.messages[0].imported);
    EXPECT_FALSE(plan.messages[1].imported);
    EXPECT_EQ(test::englishText(plan.messages[1].reason),
              "a message chosen before it has the same identifier and frame type");
    EXPECT_EQ(plan.importedCount(), 1);
}

TEST(ImportPlan, CountsOfOneTakeTheSingular) {
    // One byte of data block, and a signal past its message's one byte.
    const CanImportPlan plan =
        planAll(readOrFail("BU_: GW\nBO_ 1 M: 1 X\n SG_ In : 0|8@1+ (1,0) [0|0] \"\" GW\n"
                           " SG_ Out : 8|8@1+ (1,0) [0|0] \"\" GW\n"));
    // Out at 8|8 starts past M's single byte; the reason says byte, not bytes.
    EXPECT_EQ(test::englishText(plan.messages[0].signals[1].reason), "lies outside the message's 1 byte");
    // limits[3] and limits[5] are the S2M and M2S data-block lines: In's one byte takes the
    // singular, and M2S, with nothing sent, shows 0 bytes in the plural.
    EXPECT_EQ(test::englishText(plan.limits[3].text), "S2M data block: 1 byte of at most 2000");
    EXPECT_EQ(test::englishText(plan.limits[5].text), "M2S data block: 0 bytes of at most 2500");
}

} // namespace
} // namespace zz
