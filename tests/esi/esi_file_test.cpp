#include "catalog/catalog.h"
#include "common/atomic_file.h"
#include "common/xml_text.h"
#include "esi/device_picture.h"
#include "esi/esi_identity.h"
#include "esi/esi_project.h"
#include "esi/esi_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace zz {
namespace {

using test::pdoSummary;
using test::repeated;
using test::TempProject;
using test::VarRow;

const std::filesystem::path kMixedProject = std::filesystem::path(ZZ_FIXTURES_DIR) / "esi" / "mixed_project";
const std::filesystem::path kMixedExpected =
    std::filesystem::path(ZZ_FIXTURES_DIR) / "esi" / "mixed_project.esi.xml";

std::string readFile(const std::filesystem::path& p) {
    std::string bytes;
    EXPECT_TRUE(readWholeFile(p, bytes)) << p;
    return bytes;
}

TEST(EsiFile, MixedProjectMatchesTheGoldenFileByteForByte) {
    const std::string expected = readFile(kMixedExpected);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(composeEsiFile(Read_ESI_Data(kMixedProject)), expected);
}

TEST(EsiFile, EveryLineEndsWithCrLfInSingleByteTextWithoutByteOrderMark) {
    const std::string esi = composeEsiFile(Read_ESI_Data(kMixedProject));
    ASSERT_GE(esi.size(), 2u);
    EXPECT_EQ(esi.substr(0, 5), "<?xml");
    EXPECT_EQ(esi.substr(esi.size() - 2), "\r\n");
    for (std::size_t i = 0; i < esi.size(); ++i) {
        ASSERT_LT(static_cast<unsigned char>(esi[i]), 0x80) << "at " << i;
        if (esi[i] == '\n') {
            ASSERT_TRUE(i > 0 && esi[i - 1] == '\r') << "bare LF at " << i;
        }
        if (esi[i] == '\r') {
            ASSERT_TRUE(i + 1 < esi.size() && esi[i + 1] == '\n') << "bare CR at " << i;
        }
    }
}

TEST(EsiFile, NoVariablesWriteNoProcessDataObjects) {
    TempProject p;
    const std::string esi = p.esi();
    EXPECT_EQ(esi.find("Pdo"), std::string::npos);
    EXPECT_NE(
        esi.find(R"(<Sm StartAddress="#x1000" ControlByte="#x64" DefaultSize="1" Enable="1">Outputs</Sm>)"),
        std::string::npos);
    EXPECT_NE(
        esi.find(R"(<Sm StartAddress="#x1000" ControlByte="#x20" DefaultSize="1" Enable="1">Inputs</Sm>)"),
        std::string::npos);
    // The default identity.
    EXPECT_NE(esi.find(R"(<Type ProductCode="#x00048026" RevisionNo="#x00">EtherCAT Slave</Type>)"),
              std::string::npos);
    EXPECT_NE(esi.find("<ConfigData>800F00CC8813ff00010000800000</ConfigData>"), std::string::npos);
}

TEST(EsiFile, EntriesFillPdosOfSixteenWithFillersAfterBitRuns) {
    struct Case {
        const char* what;
        std::vector<VarRow> rows;
        const char* expected; // TxPdo summary
    };
    const VarRow b{"Y", "Bool", "1", "b"};
    const VarRow i8{"Y", "Int8", "1", "i"};
    std::vector<VarRow> threeBoolsInt16 = repeated(b, 3);
    threeBoolsInt16.push_back({"Y", "Int16", "2", "w"});
    std::vector<VarRow> acrossBoundary = repeated(i8, 14);
    for (const VarRow& r : repeated(b, 4))
        acrossBoundary.push_back(r);
    std::vector<VarRow> disabledBetween = {i8, {"N", "Int8", "1", "off"}, i8};
    std::vector<VarRow> bitsBetweenBytes = {b, i8, b, b};
    const Case cases[] = {
        {"three Bools and an Int16", threeBoolsInt16,
         "#x1A00 Inputs_000: #x6000:1:BIT #x6001:1:BIT #x6002:1:BIT #x0:5 #x6003:16:INT\n"},
        {"eight Bools need no filler", repeated(b, 8),
         "#x1A00 Inputs_000: #x6000:1:BIT #x6001:1:BIT #x6002:1:BIT #x6003:1:BIT #x6004:1:BIT #x6005:1:BIT "
         "#x6006:1:BIT #x6007:1:BIT\n"},
        {"nine Bools need a filler of 7", repeated(b, 9),
         "#x1A00 Inputs_000: #x6000:1:BIT #x6001:1:BIT #x6002:1:BIT #x6003:1:BIT #x6004:1:BIT #x6005:1:BIT "
         "#x6006:1:BIT #x6007:1:BIT #x6008:1:BIT #x0:7\n"},
        {"a bit run crossing a PDO boundary gets no filler there", acrossBoundary,
         "#x1A00 Inputs_000: #x6000:8:SINT #x6001:8:SINT #x6002:8:SINT #x6003:8:SINT #x6004:8:SINT "
         "#x6005:8:SINT "
         "#x6006:8:SINT #x6007:8:SINT #x6008:8:SINT #x6009:8:SINT #x600A:8:SINT #x600B:8:SINT #x600C:8:SINT "
         "#x600D:8:SINT #x600E:1:BIT #x600F:1:BIT\n"
         "#x1A01 Inputs_001: #x6010:1:BIT #x6011:1:BIT #x0:4\n"},
        {"a disabled variable shifts no index", disabledBetween,
         "#x1A00 Inputs_000: #x6000:8:SINT #x6001:8:SINT\n"},
        {"every run gets its own filler", bitsBetweenBytes,
         "#x1A00 Inputs_000: #x6000:1:BIT #x0:7 #x6001:8:SINT #x6002:1:BIT #x6003:1:BIT #x0:6\n"},
        {"Array and String",
         {{"Y", "Array", "6", "a"}, {"Y", "String", "10", "s"}},
         "#x1A00 Inputs_000: #x6000:48:ARRAY [0..5] OF BYTE #x6001:88:STRING(10)\n"},
    };
    for (const Case& c : cases) {
        TempProject p;
        p.writeVariables(c.rows, {});
        const std::string esi = p.esi();
        EXPECT_EQ(pdoSummary(esi, "TxPdo"), c.expected) << c.what;
        EXPECT_EQ(pdoSummary(esi, "RxPdo"), "") << c.what;
    }
}

TEST(EsiFile, SeventeenOutputsMakeTwoRxPdos) {
    TempProject p;
    p.writeVariables({}, repeated({"Y", "UInt8", "1", "o"}, 17));
    std::string first = "#x1600 Outputs_000:";
    for (int i = 0; i < 16; ++i)
        first += " #x700" + std::string(1, "0123456789ABCDEF"[i]) + ":8:USINT";
    EXPECT_EQ(pdoSummary(p.esi(), "RxPdo"), first + "\n#x1601 Outputs_001: #x7010:8:USINT\n");
    EXPECT_EQ(pdoSummary(p.esi(), "TxPdo"), "");
}

TEST(EsiFile, ThirtyTwoEntriesCloseTheirSecondPdoOnce) {
    TempProject p;
    p.writeVariables(repeated({"Y", "Int8", "1", "i"}, 32), {});
    const std::string esi = p.esi();
    std::size_t closings = 0;
    for (std::size_t at = esi.find("</TxPdo>"); at != std::string::npos; at = esi.find("</TxPdo>", at + 1))
        ++closings;
    EXPECT_EQ(closings, 2u);
    EXPECT_NE(esi.find("<Name>Inputs_001</Name>"), std::string::npos);
    EXPECT_EQ(esi.find("Inputs_002"), std::string::npos);
}

TEST(EsiFile, IdentityNumbersTakeTheirHexadecimalForms) {
    struct Case {
        const char* revision;
        const char* node;
        const char* typeLine;
        const char* configData;
    };
    const Case cases[] = {
        {"1", "1", R"(RevisionNo="#x01")", "800F00CC8813ff00010000800000"},
        {"300", "258", R"(RevisionNo="#x12C")", "800F00CC8813ff00020100800000"},
        {"3000000000", "192", R"(RevisionNo="#xB2D05E00")", "800F00CC8813ff00C00000800000"},
        {"0", "65535", R"(RevisionNo="#x00")", "800F00CC8813ff00FFFF00800000"},
    };
    for (const Case& c : cases) {
        TempProject p;
        p.writeParGen(c.revision, "dev", c.node);
        const std::string esi = p.esi();
        EXPECT_NE(esi.find(std::string(R"(<Type ProductCode="#x00048026" )") + c.typeLine + ">dev</Type>"),
                  std::string::npos)
            << c.revision;
        EXPECT_NE(esi.find(std::string("<ConfigData>") + c.configData + "</ConfigData>"), std::string::npos)
            << c.node;
    }
}

TEST(EsiFile, NamesWithReservedAndNonAsciiCharactersReadBackUnchanged) {
    const std::vector<std::string> names = {
        "Temp<1>&2",
        "a \"quoted\" 'name'",
        "Dr\xC3\xBC"
        "ck \xE2\x82\xAC 5",
        "\xF0\x9F\x94\xA7 tool",
        "tab\there",
        "two\r\nlines",
        "]]> end",
        "&amp; literal",
        " padded ",
    };
    for (const std::string& name : names) {
        TempProject p;
        p.writeParGen("1", name.c_str(), "1");
        p.writeVariables({{"Y", "Int8", "1", name.c_str()}}, {{"Y", "Int8", "1", name.c_str()}});
        // The project files themselves may normalise line breaks; the description must keep what they hold.
        const EsiData read = Read_ESI_Data(p.folder());
        ASSERT_EQ(read.inputs.size(), 1u);
        const std::string esi = composeEsiFile(read);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(esi.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single)) << name;
        const pugi::xml_node device =
            doc.child("EtherCATInfo").child("Descriptions").child("Devices").child("Device");
        EXPECT_EQ(std::string(device.child_value("Type")), read.deviceName);
        for (pugi::xml_node n : device.children("Name"))
            EXPECT_EQ(std::string(n.child_value()), read.deviceName);
        EXPECT_EQ(std::string(device.child("TxPdo").child("Entry").child_value("Name")), read.inputs[0].Name);
        EXPECT_EQ(std::string(device.child("RxPdo").child("Entry").child_value("Name")),
                  read.outputs[0].Name);
    }
}

TEST(EsiText, EscapesReservedAndReferencesEverythingBeyondAscii) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain 1", "plain 1"},
        {"a&b<c>d\"e'", "a&amp;b&lt;c&gt;d&quot;e'"},
        {"caf\xC3\xA9", "caf&#233;"},
        {"\xE2\x82\xAC", "&#8364;"},
        {"\xF0\x9F\x94\xA7", "&#128295;"},
        {"a\tb\nc\rd", "a&#9;b&#10;c&#13;d"},
        // Bytes that are not UTF-8, and characters XML cannot carry, become U+FFFD.
        {"\xE9t\xE9", "&#65533;t&#65533;"},
        {"\xC3", "&#65533;"},
        {"\xC0\xAF", "&#65533;&#65533;"},
        {"\xED\xA0\x80", "&#65533;&#65533;&#65533;"},
        {std::string("a\x01"
                     "b\0c",
                     5),
         "a&#65533;b&#65533;c"},
        {"\xEF\xBF\xBF", "&#65533;"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(xmlText(in), out) << in;
}

TEST(EsiPicture, IsASixteenByFourteenWindowsBitmapDrawnFromThePattern) {
    const std::string bmp = devicePictureBitmap();
    const auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(
            static_cast<unsigned char>(bmp[at]) | static_cast<unsigned char>(bmp[at + 1]) << 8 |
            static_cast<unsigned char>(bmp[at + 2]) << 16 | static_cast<unsigned char>(bmp[at + 3]) << 24);
    };
    ASSERT_EQ(bmp.size(), 14u + 40u + 14u * 48u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(u32(2), bmp.size());
    const std::uint32_t pixels = u32(10);
    EXPECT_EQ(u32(18), 16u);
    EXPECT_EQ(u32(22), 14u);
    EXPECT_EQ(bmp[28], 24);
    // Rows are stored bottom first, each pixel blue, green, red.
    const auto pixel = [&](int x, int y) {
        const std::size_t at = pixels + static_cast<std::size_t>((13 - y) * 48 + x * 3);
        return std::array<int, 3>{static_cast<unsigned char>(bmp[at + 2]),
                                  static_cast<unsigned char>(bmp[at + 1]),
                                  static_cast<unsigned char>(bmp[at])};
    };
    for (int y = 0; y < kEsiPictureHeight; ++y) {
        for (int x = 0; x < kEsiPictureWidth; ++x) {
            const char key = kEsiDevicePicture[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            for (const PictureColour& c : kEsiPictureColours) {
                if (c.key == key) {
                    ASSERT_EQ(pixel(x, y), (std::array<int, 3>{c.red, c.green, c.blue})) << x << "," << y;
                }
            }
        }
    }
    const std::string hex = devicePictureHex();
    EXPECT_EQ(hex.size(), 2 * bmp.size());
    EXPECT_EQ(hex.substr(0, 12), "424DD6020000");
    EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos);
}

TEST(EsiFile, WriteReplacesAnExistingFileAndReportsAFolderThatCannotBeWritten) {
    TempProject p;
    p.writeVariables({{"Y", "Int8", "1", "i"}}, {});
    const std::filesystem::path out = p.folder() / "device.xml";
    p.writeFile("device.xml", "old");
    ASSERT_TRUE(Write_ESI_File(Read_ESI_Data(p.folder()), out).ok);
    EXPECT_EQ(readFile(out), p.esi());

    const SaveResult missingFolder =
        Write_ESI_File(Read_ESI_Data(p.folder()), p.folder() / "no such folder" / "device.xml");
    EXPECT_FALSE(missingFolder.ok);
    EXPECT_FALSE(missingFolder.error.empty());
    const SaveResult isFolder = Write_ESI_File(Read_ESI_Data(p.folder()), p.folder());
    EXPECT_FALSE(isFolder.ok);
}

// An entry without a name cannot be told apart in the master's tool: no description is written, and the
// refusal names the file and the first such row as the variable editor does.
TEST(EsiFile, AnEnabledVariableWithoutANameIsRefused) {
    TempProject p;
    p.writeVariables({{"Y", "Int8", "1", "a"}, {"N", "Int8", "1", ""}},
                     {{"Y", "Bool", "1", "b"}, {"Y", "Bool", "1", " "}});
    const EsiData data = Read_ESI_Data(p.folder());
    ASSERT_TRUE(data.refusal);
    Catalog english;
    english.resetToEnglish();
    EXPECT_EQ(english.compose(*data.refusal),
              "Error! The ESI file is not written: an enabled variable has no Name in " +
                  (p.folder() / "EtherCAT_Slave.xml").string() +
                  ": Error row 2!! [Master to Slave] Name must not be empty");

    TempProject named;
    named.writeVariables({{"Y", "Int8", "1", "a"}, {"N", "Int8", "1", ""}}, {});
    EXPECT_FALSE(Read_ESI_Data(named.folder()).refusal);
}

// Validation by the schema every configuration tool reads; it lives beside the repository.
class EsiSchema : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::filesystem::path root = std::filesystem::path(ZZ_FIXTURES_DIR).parent_path().parent_path();
        schema = root / ".." / "shared" / "esi-schema" / "EtherCATInfo.xsd";
        if (!std::filesystem::exists(schema)) GTEST_SKIP() << "no schema at " << schema;
        if (std::system("xmllint --version > /dev/null 2>&1") != 0)
            GTEST_SKIP() << "xmllint is not installed";
    }
    bool valid(const std::filesystem::path& file) const {
        const std::string cmd =
            "xmllint --noout --schema '" + schema.string() + "' '" + file.string() + "' 2>&1";
        return std::system(cmd.c_str()) == 0;
    }
    std::filesystem::path schema;
};

TEST_F(EsiSchema, WrittenFilesAreValid) {
    EXPECT_TRUE(valid(kMixedExpected));
    TempProject empty;
    ASSERT_TRUE(Write_ESI_File(Read_ESI_Data(empty.folder()), empty.folder() / "empty.esi.xml").ok);
    EXPECT_TRUE(valid(empty.folder() / "empty.esi.xml"));
    TempProject many;
    many.writeVariables(repeated({"Y", "Bool", "1", "b<&>\xC3\xA9"}, 40),
                        repeated({"Y", "String", "10", "s"}, 17));
    ASSERT_TRUE(Write_ESI_File(Read_ESI_Data(many.folder()), many.folder() / "many.esi.xml").ok);
    EXPECT_TRUE(valid(many.folder() / "many.esi.xml"));
}

} // namespace
} // namespace zz
