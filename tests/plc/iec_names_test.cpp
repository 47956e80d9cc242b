// The names the PLC code gives: valid IEC identifiers, unique within their scope, never a keyword or a
// standard name, for whatever a project or a CAN database calls its variables and signals; and a project
// full of such names gives code the strict IEC compiler takes.
#include "plc/iec_names.h"
#include "plc/plc_code.h"
#include "plc/plc_harness.h"
#include "plc/plc_source.h"
#include "plc/st_text.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace zz {
namespace {

TEST(IecIdentifier, CleansTextIntoAnIdentifier) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Speed", "Speed"},
        {"Engine speed", "Engine_speed"},
        {"a__b", "a_b"},              // no double underscore
        {"_x_", "x"},                 // none at either end
        {"1st value", "V_1st_value"}, // no leading digit
        {"42", "V_42"},
        {"Öltemperatur", "Oeltemperatur"},
        {"Größe", "Groesse"},
        {"température", "temperature"},
        {"温度", "V"}, // nothing left: the fallback
        {"", "V"},
        {"a*)b(*c", "a_b_c"},
        {"x\xff\xfey", "x_y"}, // bytes that are not UTF-8
    };
    for (const auto& c : cases)
        EXPECT_EQ(iecIdentifier(c.text, "V"), c.expected) << c.text;
}

TEST(IecIdentifier, KnowsReservedNamesInAnyCase) {
    for (const char* name : {"TON", "ton", "Abs", "SHL", "LEN", "TIME", "REAL_TO_INT", "byte_to_lword", "EN",
                             "ENO", "END_VAR", "nan", "NULL", "errno", "Static", "CTU_DINT", "Q"})
        EXPECT_TRUE(isReservedIecName(name)) << name;
    for (const char* name : {"Speed", "Temperature", "REAL_Value", "TO", "INT_TO"})
        EXPECT_EQ(isReservedIecName(name), std::string_view(name) == "TO") << name;
}

TEST(IecScope, MakesNamesUniqueAfterCleaningAndCase) {
    IecScope scope;
    EXPECT_EQ(scope.take("Speed", "V"), "Speed");
    EXPECT_EQ(scope.take("speed", "V"), "speed_2"); // IEC names ignore case
    EXPECT_EQ(scope.take("Speed!", "V"), "Speed_3");
    EXPECT_EQ(scope.take("TON", "V"), "TON_2"); // a standard block's name
    EXPECT_EQ(scope.take("Speed_2", "V"), "Speed_2_2");
    EXPECT_TRUE(scope.taken("SPEED"));
    EXPECT_FALSE(scope.taken("Torque"));
}

// A project whose names are everything an engineer types: the code still compiles.
TEST(PlcCodeNames, HostileNamesCompile) {
    if (!std::filesystem::exists(test::iecCompiler())) GTEST_SKIP() << "no IEC compiler beside the project";
    PlcSource source;
    const auto add = [&](const char* name, VariableType type, int length, Direction d, int position) {
        PlcSourceVariable v;
        v.name = name;
        v.type = variableTypeInfo(type);
        v.length = length;
        v.direction = d;
        v.position = position;
        v.mnemonic = "ends a comment *) here (* and opens one\nover two lines";
        source.variables.push_back(v);
    };
    add("TON", VariableType::UInt16, 2, Direction::SlaveToMaster, 0);
    add("ton", VariableType::Int16, 2, Direction::SlaveToMaster, 2);
    add("1st value", VariableType::Float32, 4, Direction::SlaveToMaster, 4);
    add("", VariableType::UInt8, 1, Direction::SlaveToMaster, 8);
    add("nan", VariableType::Array, 4, Direction::SlaveToMaster, 9);
    add("Gateway", VariableType::String, 5, Direction::SlaveToMaster, 13);
    add("Bytes_4", VariableType::Int32, 4, Direction::MasterToSlave, 0);
    add("Öl__stand", VariableType::Bool, 1, Direction::MasterToSlave, 4);

    ImportedMessage m;
    m.name = "END_VAR";
    m.id = 0x123;
    ImportedSignal s;
    s.name = "raw"; // the blocks' own working variable's name
    s.carried = SignalCarriage::Decoded;
    s.variable = "nan";
    s.decode.startBit = 3;
    s.decode.bitLength = 12;
    s.decode.factor = 0.5;
    s.decode.valueNames = {{1, "TON"}, {2, "Two words"}};
    m.signals.push_back(s);
    s.name = "ABS";
    s.decode.startBit = 20;
    s.decode.bitLength = 4;
    s.decode.factor = 1;
    m.signals.push_back(s);
    source.signals.messages.push_back(m);

    PlcOptions options;
    options.addresses = PlcAddresses::Located;
    const PlcCode code = buildPlcCode(source, options);
    for (const PlcVariable& v : code.variables)
        EXPECT_FALSE(isReservedIecName(v.name)) << v.name;
    const test::TempFolder folder;
    const test::Harness harness = test::buildHarness(code, structuredText(code), folder.path());
    EXPECT_TRUE(harness.failure.empty()) << harness.failure << "\n" << structuredText(code);
}

} // namespace
} // namespace zz
