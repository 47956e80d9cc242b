#include "esi/esi_data.h"
#include "esi/esi_project.h"
#include "esi/esi_writer.h"

#include <gtest/gtest.h>

namespace zz {
namespace {

using test::repeated;
using test::TempProject;
using test::VarRow;

TEST(EsiDataType, MapsEveryVariableTypeToItsDataTypeAndBits) {
    struct Case {
        const char* type;
        std::int32_t length;
        EsiType expected;
    };
    const Case cases[] = {
        {"Bool", 1, {"BIT", 1}},
        {"Int8", 1, {"SINT", 8}},
        {"Int16", 2, {"INT", 16}},
        {"Int32", 4, {"DINT", 32}},
        {"UInt8", 1, {"USINT", 8}},
        {"UInt16", 2, {"UINT", 16}},
        {"UInt32", 4, {"UDINT", 32}},
        {"Float32", 4, {"REAL", 32}},
        {"Array", 6, {"ARRAY [0..5] OF BYTE", 48}},
        {"String", 10, {"STRING(10)", 88}},
        // The type is compared trimmed and upper-cased; the Length of a scalar does not change its bits.
        {" int16\t", 7, {"INT", 16}},
        {"ARRAY", 1, {"ARRAY [0..0] OF BYTE", 8}},
        {"Array", 0, {"ARRAY [0..-1] OF BYTE", 0}},
        {"string", 0, {"STRING(0)", 8}},
        // Bits are counted wide enough for any Length a file can hold.
        {"Array", 2147483647, {"ARRAY [0..2147483646] OF BYTE", 17179869176}},
        {"Word", 2, {"BIT", 1}},
        {"", 0, {"BIT", 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ESI_Data_Type(c.type, c.length), c.expected) << c.type;
}

TEST(EsiDataType, ThreeDigitsPadsToThreePlaces) {
    const std::pair<int, const char*> cases[] = {{0, "000"},  {9, "009"},   {10, "010"},
                                                 {99, "099"}, {100, "100"}, {1234, "1234"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Three_Digits(value), text);
}

TEST(EsiData, MissingFilesGiveTheDefaultIdentityAndNoEntries) {
    TempProject p;
    const EsiData d = Read_ESI_Data(p.folder());
    EXPECT_EQ(d.deviceName, "EtherCAT Slave");
    EXPECT_EQ(d.revisionNumber, 0u);
    EXPECT_EQ(d.nodeAddress, 1);
    EXPECT_TRUE(d.inputs.empty());
    EXPECT_TRUE(d.outputs.empty());
    EXPECT_EQ(d.inputByteCount, 0);
    EXPECT_EQ(d.parGenStatus, LoadStatus::Missing);
    EXPECT_EQ(d.variablesStatus, LoadStatus::Missing);
}

TEST(EsiData, ReadsTheIdentityValueByValue) {
    struct Case {
        const char* revision;
        const char* name;
        const char* node;
        std::uint32_t expectedRevision;
        const char* expectedName;
        std::uint16_t expectedNode;
    };
    const Case cases[] = {
        {"300", "Line 3", "5", 300, "Line 3", 5},
        {"3000000000", " padded ", "192", 3000000000u, " padded ", 192},
        // Kept to the low 32 bits of a 64-bit number, and the node address to its low 16 bits.
        {"4294967297", "a", "65537", 1, "a", 1},
        {"-1", "a", "$1234", 0xFFFFFFFFu, "a", 0x1234},
        // Not numbers: the defaults.
        {"abc", "", "1x", 0, "", 1},
        {"99999999999999999999", "a", "3000000000", 0, "a", 1},
        // Missing elements: the defaults.
        {nullptr, nullptr, nullptr, 0, "EtherCAT Slave", 1},
    };
    for (const Case& c : cases) {
        TempProject p;
        p.writeParGen(c.revision, c.name, c.node);
        const EsiData d = Read_ESI_Data(p.folder());
        EXPECT_EQ(d.revisionNumber, c.expectedRevision) << c.revision;
        EXPECT_EQ(d.deviceName, c.expectedName);
        EXPECT_EQ(d.nodeAddress, c.expectedNode) << c.node;
        EXPECT_EQ(d.parGenStatus, LoadStatus::Loaded);
    }
}

TEST(EsiData, DamagedFilesGiveTheDefaultsAndSaySo) {
    TempProject p;
    p.writeFile("ParGen.xml", "<Par_Gen><EtherCAT_Slave_Name>x</EtherCAT_Slave_Name>");
    p.writeFile("EtherCAT_Slave.xml", "<EtherCAT_Slave><EtherCAT_Slave_Variables>");
    const EsiData d = Read_ESI_Data(p.folder());
    EXPECT_EQ(d.deviceName, "EtherCAT Slave");
    EXPECT_TRUE(d.inputs.empty());
    EXPECT_EQ(d.parGenStatus, LoadStatus::Damaged);
    EXPECT_EQ(d.variablesStatus, LoadStatus::Damaged);
}

TEST(EsiData, OnlyRowsEnabledWithExactlyYBecomeEntriesInFileOrder) {
    TempProject p;
    p.writeVariables({{"Y", "Int8", "1", "a"},
                      {"N", "Int8", "1", "off"},
                      {"y", "Int8", "1", "lower"},
                      {nullptr, "Int8", "1", "missing"},
                      {" Y", "Int8", "1", "blank"},
                      {"Y", "UInt16", "2", "b"}},
                     {{"Y", "Float32", "4", "out"}, {"N", "Bool", "1", "off"}});
    const EsiData d = Read_ESI_Data(p.folder());
    const std::vector<TEtherCAT_Rule> inputs = {{"SINT", 8, "a"}, {"UINT", 16, "b"}};
    const std::vector<TEtherCAT_Rule> outputs = {{"REAL", 32, "out"}};
    EXPECT_EQ(d.inputs, inputs);
    EXPECT_EQ(d.outputs, outputs);
}

TEST(EsiData, InputByteCountPlacesTheOutputsSyncManager) {
    struct Case {
        const char* what;
        std::vector<VarRow> inputs;
        std::int64_t bytes;
        const char* outputsStart;
    };
    const VarRow b{"Y", "Bool", "1", "b"};
    std::vector<VarRow> threeBoolsAndInt16 = repeated(b, 3);
    threeBoolsAndInt16.push_back({"Y", "Int16", "2", "i"});
    std::vector<VarRow> boolsAroundDisabled = repeated(b, 4);
    boolsAroundDisabled.push_back({"N", "Int32", "4", "off"});
    boolsAroundDisabled.push_back(b);
    std::vector<VarRow> nineBoolsInt8Bool = repeated(b, 9);
    nineBoolsInt8Bool.push_back({"Y", "Int8", "1", "i"});
    nineBoolsInt8Bool.push_back(b);
    const Case cases[] = {
        {"none", {}, 0, "#x1000"},
        {"three Bools and an Int16", threeBoolsAndInt16, 3, "#x100C"},
        {"eight Bools", repeated(b, 8), 1, "#x1004"},
        {"nine Bools", repeated(b, 9), 2, "#x1008"},
        {"a disabled row does not break a run", boolsAroundDisabled, 1, "#x1004"},
        {"a run restarts after another type", nineBoolsInt8Bool, 4, "#x100C"},
        {"Array 6", {{"Y", "Array", "6", "a"}}, 6, "#x1014"},
        {"String 10 takes its terminating byte", {{"Y", "String", "10", "s"}}, 11, "#x1024"},
        {"five bytes", {{"Y", "Int32", "4", "i"}, {"Y", "UInt8", "1", "u"}}, 5, "#x1010"},
        {"scalars count their Length", {{"Y", "Int16", "7", "i"}}, 7, "#x1018"},
        {"a negative Length makes no room", {{"Y", "Array", "-9", "a"}}, -9, "#x1000"},
    };
    for (const Case& c : cases) {
        TempProject p;
        p.writeVariables(c.inputs, {{"Y", "Array", "100", "outputs do not count"}});
        EXPECT_EQ(Read_ESI_Data(p.folder()).inputByteCount, c.bytes) << c.what;
        EXPECT_EQ(test::outputsSyncManagerStart(p.esi()), c.outputsStart) << c.what;
    }
}

TEST(EsiData, RowsOfAFileWithoutTheDirectionElementsAreNotRead) {
    TempProject p;
    p.writeFile("EtherCAT_Slave.xml", R"(<EtherCAT_Slave><EtherCAT_Slave_To_Master>)"
                                      R"(<row Enable="Y" Type="Int8" Length="1" Name="a"/>)"
                                      R"(</EtherCAT_Slave_To_Master></EtherCAT_Slave>)");
    EXPECT_TRUE(Read_ESI_Data(p.folder()).inputs.empty());
}

} // namespace
} // namespace zz
