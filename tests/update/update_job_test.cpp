/*
 * Checks the XML job file that tells the updater what to do: the root elements and their order,
 * one Operation of twenty elements per file to load, the protection code's form, how a list
 * position maps to an update option, and how writing replaces or fails. Tests write the job with
 * writeUpdateJob into a temporary folder and read it back, or build it in memory with
 * buildUpdateJob, then compare element names and texts in document order through childrenOf.
 */
#include "common/fixed_texts.h"
#include "common/xml_access.h"
#include "support/temp_folder.h"
#include "update/update_job.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace zz {
namespace {

namespace fs = std::filesystem;
using Elements = std::vector<std::pair<std::string, std::string>>;

// Lists name and text of each child returned by rowsOf in order; nested elements show an empty
// text, which is how Protections and Operations appear in the expected root.
Elements childrenOf(pugi::xml_node parent) {
    Elements out;
    for (const auto& n : rowsOf(parent))
        out.emplace_back(n.name(), n.text().get());
    return out;
}

// The 20 elements of one operation, in their order.
Elements operation(const std::string& file, const char* start, const char* bankType, const char* readBack,
                   const char* writeCss, const char* goToAppAfter) {
    // Only the file, start address, bank type, read-back, CSS-write and go-to-app-after values
    // vary; the other fourteen elements are the same in every operation.
    return {{"Ope_Protection_Enabled", ""},
            {"Ope_GoToBoot_Before", "0"},
            {"Ope_GoToApp_Before", "0"},
            {"Ope_IP_Address", ""},
            {"Ope_Port", "2008"},
            {"Ope_Port_Sec", "2007"},
            {"Ope_Erase_Memory", "0"},
            {"Ope_FileName", file},
            {"Ope_Start_Address", start},
            {"Ope_Memory_Type", "0"},
            {"Ope_Bank_Type", bankType},
            {"Ope_Read_Back", readBack},
            {"Ope_Write_CSS", writeCss},
            {"Ope_Address_CSS", "0x07A00"},
            {"Ope_Command_CSS", "0x02"},
            {"Ope_Write_Internal_Data", "0"},
            {"Ope_WID_Address", "0x07810"},
            {"Ope_WID_Command", "0x02"},
            {"Ope_WID_Data", "0x00, 0x00, 0x00, 0x01"},
            {"Ope_GoToApp_After", goToAppAfter}};
}

TEST(UpdateJob, EveryOptionAndReadBackStateWritesItsOperations) {
    const test::TempFolder program;
    const fs::path master = program.path() / "MASTER";
    const fs::path project = program.path() / "PROJECTS" / "Plant1";
    const std::string firmware = (master / "Zed48E26.sim").string();
    const std::string bank1 = (project / "bin" / "bank1.bin").string();
    const std::string bank2 = (project / "bin" / "bank2.bin").string();

    struct Case {
        UpdateOption option;
        bool readBack;
        std::vector<Elements> operations;
    };
    // Firmware is always first when present (start 0x8000, bank type 1, CSS write 1), then bank1
    // (0x07000) and bank2 (0x80000), both bank type 2.
    const Case cases[] = {
        {UpdateOption::FirmwareAndConfiguration,
         true,
         {operation(firmware, "0x8000", "1", "1", "1", "0"), operation(bank1, "0x07000", "2", "1", "0", "0"),
          operation(bank2, "0x80000", "2", "1", "0", "1")}},
        {UpdateOption::FirmwareAndConfiguration,
         false,
         {operation(firmware, "0x8000", "1", "0", "1", "0"), operation(bank1, "0x07000", "2", "0", "0", "0"),
          operation(bank2, "0x80000", "2", "0", "0", "1")}},
        {UpdateOption::Firmware, true, {operation(firmware, "0x8000", "1", "1", "1", "1")}},
        {UpdateOption::Firmware, false, {operation(firmware, "0x8000", "1", "0", "1", "1")}},
        {UpdateOption::Configuration,
         true,
         {operation(bank1, "0x07000", "2", "1", "0", "0"), operation(bank2, "0x80000", "2", "1", "0", "1")}},
        {UpdateOption::Configuration,
         false,
         {operation(bank1, "0x07000", "2", "0", "0", "0"), operation(bank2, "0x80000", "2", "0", "0", "1")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("option " + std::to_string(static_cast<int>(c.option)) + " read back " +
                     std::to_string(c.readBack));
        // Each case writes the same file again, so a case reads only what it wrote itself.
        const UpdateJob job{"192.168.2.205", c.option, c.readBack, master, project};
        ASSERT_TRUE(writeUpdateJob(job, program.path()).ok);

        XmlFile f;
        loadXml(program.path() / "Ethernet_Update.xml", f);
        ASSERT_EQ(f.status, LoadStatus::Loaded);
        const pugi::xml_node root = f.root();
        EXPECT_STREQ(root.name(), "Ethernet_Update");
        // The device address is the only root value that comes from the job; the rest is fixed,
        // including the title built from kMakerName.
        const Elements expectedRoot = {{"Version", "1000"},
                                       {"Title", std::string(kMakerName) + " - SW48R26 Ethernet Update"},
                                       {"IP_Address_Dev", "192.168.2.205"},
                                       {"Application_Port", "10000"},
                                       {"Boot_Port", "2008"},
                                       {"Boot_Port_Sec", "2007"},
                                       {"Address_Protection", "0x07800"},
                                       {"Protections", ""},
                                       {"Operations", ""}};
        EXPECT_EQ(childrenOf(root), expectedRoot);
        EXPECT_EQ(childrenOf(root.child("Protections")),
                  (Elements{{"Protection", std::string(kProtectionCode)}}));
        const auto ops = rowsOf(root.child("Operations"));
        ASSERT_EQ(ops.size(), c.operations.size());
        for (std::size_t i = 0; i < ops.size(); ++i) {
            SCOPED_TRACE("operation " + std::to_string(i + 1));
            EXPECT_STREQ(ops[i].name(), "Operation");
            EXPECT_EQ(childrenOf(ops[i]), c.operations[i]);
        }
    }
}

TEST(UpdateJob, HasNoAttributesAndNoTrailingComment) {
    pugi::xml_document doc;
    buildUpdateJob({"10.0.0.7", UpdateOption::Firmware, true, "/m", "/p"}, doc);
    // The serialized job must contain no comment anywhere, and the loop checks every element for
    // attributes.
    EXPECT_EQ(xmlToString(doc).find("<!--"), std::string::npos);
    for (const auto& x : doc.select_nodes("//*"))
        EXPECT_FALSE(x.node().first_attribute()) << x.node().name();
}

TEST(UpdateJob, ProtectionCodeIsHexInUpperCase) {
    // Five characters: "0x" followed by three hex digits in upper case.
    ASSERT_EQ(kProtectionCode.size(), 5u);
    EXPECT_EQ(kProtectionCode.substr(0, 2), "0x");
    for (char c : kProtectionCode.substr(2))
        EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << c;
}

TEST(UpdateJob, OptionPositionsOutsideTheListGiveTheFirstOption) {
    EXPECT_EQ(updateOptionAt(0), UpdateOption::FirmwareAndConfiguration);
    EXPECT_EQ(updateOptionAt(1), UpdateOption::Firmware);
    EXPECT_EQ(updateOptionAt(2), UpdateOption::Configuration);
    // Positions -1 and 3 fall outside the three options and give the first one.
    EXPECT_EQ(updateOptionAt(-1), UpdateOption::FirmwareAndConfiguration);
    EXPECT_EQ(updateOptionAt(3), UpdateOption::FirmwareAndConfiguration);
}

TEST(UpdateJob, ReplacesAnEarlierJobAndReportsAFileThatCannotBeWritten) {
    const test::TempFolder program;
    UpdateJob job{"10.0.0.7", UpdateOption::Firmware, true, program.path() / "MASTER", program.path() / "P"};
    ASSERT_TRUE(writeUpdateJob(job, program.path()).ok);
    job.deviceAddress = "10.0.0.8";
    // Writing again with a new address replaces the earlier file instead of failing or appending.
    ASSERT_TRUE(writeUpdateJob(job, program.path()).ok);
    XmlFile f;
    loadXml(updateJobPath(program.path()), f);
    EXPECT_EQ(childText(f.root(), "IP_Address_Dev", ""), "10.0.0.8");

    // Writing into a folder that does not exist fails, and the error names the job file.
    const auto missing = writeUpdateJob(job, program.path() / "no-such-folder");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("Ethernet_Update.xml"), std::string::npos) << missing.error;

    fs::remove(updateJobPath(program.path()));
    // A folder where the job file should be also makes the write fail.
    fs::create_directory(updateJobPath(program.path())); // a folder in the job file's place
    EXPECT_FALSE(writeUpdateJob(job, program.path()).ok);
}

} // namespace
} // namespace zz
