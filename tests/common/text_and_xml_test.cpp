#include "common/atomic_file.h"
#include "common/text.h"
#include "common/xml_access.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zz {
namespace {

TEST(Text, TrimRemovesBlanksAndControlCharactersAtBothEnds) {
    EXPECT_EQ(trim("  a b \t\r\n"), "a b");
    EXPECT_EQ(trim("\x01x\x1f"), "x");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(trim("caf\xC3\xA9 "), "caf\xC3\xA9");
}

TEST(Text, UpperCasesOnlyAToZ) {
    EXPECT_EQ(upperAZ("ver. 1.004"), "VER. 1.004");
    EXPECT_EQ(upperAZ("plant\xC3\xA9z"), "PLANT\xC3\xA9Z");
}

struct XmlCase {
    const char* name;
    const char* xml;
    const char* expectedValue; // value of <v> under the root, "" default "-"
};

TEST(XmlAccess, RootIsTheFirstTopLevelElementWhateverComesBefore) {
    const XmlCase cases[] = {
        {"plain", "<r><v>1</v></r>", "1"},
        {"declaration", "<?xml version=\"1.0\"?><r><v>2</v></r>", "2"},
        {"comment before root", "<!-- note --><r><v>3</v></r>", "3"},
        {"processing instruction", "<?pi x?><r><v>4</v></r>", "4"},
        {"other root name", "<Other><v>5</v></Other>", "5"},
        {"missing value", "<r><w>1</w></r>", "-"},
        {"blank-only value kept", "<r><v> </v></r>", " "},
        {"leading blank kept", "<r><v> 192</v></r>", " 192"},
        {"empty element", "<r><v/></r>", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        XmlFile f;
        loadXmlBuffer(c.xml, f);
        ASSERT_EQ(f.status, LoadStatus::Loaded);
        EXPECT_EQ(childText(f.root(), "v", "-"), c.expectedValue);
    }
}

TEST(XmlAccess, DamagedAndMissingFilesAreToldApart) {
    XmlFile f;
    loadXmlBuffer("<r><v>1</r>", f);
    EXPECT_EQ(f.status, LoadStatus::Damaged);
    EXPECT_FALSE(f.root());
    EXPECT_EQ(childText(f.root(), "v", "d"), "d");
    loadXml("/nonexistent/file.xml", f);
    EXPECT_EQ(f.status, LoadStatus::Missing);
}

// One row read with RowAttributes, asking the names in the order given, against plain lookups by name.
template <std::size_t... N> void expectReadsLikeLookups(pugi::xml_node node, const char (&... names)[N]) {
    RowAttributes row(node);
    const auto expectSame = [&](const auto& name) {
        EXPECT_EQ(row.text(name, "-"), attrText(node, name, "-")) << name;
    };
    (expectSame(names), ...);
}

TEST(XmlAccess, RowAttributesFindWhatALookupByNameFindsWhateverTheOrder) {
    XmlFile f;
    loadXmlBuffer(R"(<r><row Enable="Y" Time="5" TimeOut="7" Byte1="" Byte10="x" Name="N"/></r>)", f);
    ASSERT_EQ(f.status, LoadStatus::Loaded);
    const pugi::xml_node node = f.root().first_child();
    expectReadsLikeLookups(node, "Enable", "Time", "TimeOut", "Byte1", "Name");
    expectReadsLikeLookups(node, "Name", "Byte10", "TimeOut", "Time", "Enable");
    // Names that only begin or end like a held one, and missing names, between found ones.
    expectReadsLikeLookups(node, "Tim", "Byte", "Byte100", "Byte10", "Enabled", "Enable", "ime");
}

TEST(XmlAccess, RowAttributesStillFindNamesBeyondAnUnnamedAttribute) {
    // Only a document built in memory can hold an attribute without a name.
    pugi::xml_document doc;
    pugi::xml_node node = doc.append_child("row");
    node.append_attribute("A").set_value("1");
    node.append_attribute("");
    node.append_attribute("B").set_value("2");
    RowAttributes row(node);
    EXPECT_STREQ(row.find("A"), "1");
    EXPECT_STREQ(row.find("B"), "2");
}

TEST(XmlAccess, SameTextComparesAWholeTextWithALiteral) {
    EXPECT_TRUE(sameText("Y", "Y"));
    EXPECT_FALSE(sameText(nullptr, "Y"));
    EXPECT_FALSE(sameText("", "Y"));
    EXPECT_FALSE(sameText("YY", "Y"));
    EXPECT_FALSE(sameText("y", "Y"));
    EXPECT_TRUE(sameText("", ""));
    EXPECT_FALSE(sameText("N", ""));
}

TEST(XmlAccess, ProjectFileEndsWithTheVersionCommentAfterTheRoot) {
    const test::TempFolder temp;
    const auto& dir = temp.path();
    pugi::xml_document doc;
    auto root = doc.append_child("Par_Gen");
    addTextElement(root, "A", " x ");
    root.append_child("row").append_attribute("Name").set_value("Temp<1>&2");
    ASSERT_TRUE(writeFileAtomically(dir / "p.xml", projectXmlText(doc)).ok);
    XmlFile back;
    loadXml(dir / "p.xml", back);
    ASSERT_EQ(back.status, LoadStatus::Loaded);
    EXPECT_STREQ(back.root().name(), "Par_Gen");
    EXPECT_EQ(childText(back.root(), "A", ""), " x ");
    EXPECT_EQ(attrText(rowsOf(back.root())[1], "Name", ""), "Temp<1>&2");
    std::string bytes;
    ASSERT_TRUE(readWholeFile(dir / "p.xml", bytes));
    EXPECT_NE(bytes.find("</Par_Gen>\n<!--SW_VERSION = 1.003-->"), std::string::npos) << bytes;
}

TEST(AtomicFile, FailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    const test::TempFolder temp;
    const auto& dir = temp.path();
    std::filesystem::create_directories(dir / "sub");
    ASSERT_TRUE(writeFileAtomically(dir / "a.bin", "old").ok);
    // The second target is a folder: neither file may change.
    const auto r = writeFilesTogether({{dir / "a.bin", "new"}, {dir / "sub", "x"}});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.file, dir / "sub");
    std::string bytes;
    ASSERT_TRUE(readWholeFile(dir / "a.bin", bytes));
    EXPECT_EQ(bytes, "old");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir))
        ++entries;
    EXPECT_EQ(entries, 2); // a.bin and sub, no leftovers
    // A group whose first file did not exist before: after the failure it does not exist either.
    EXPECT_FALSE(writeFilesTogether({{dir / "new.bin", "new"}, {dir / "sub", "x"}}).ok);
    EXPECT_FALSE(std::filesystem::exists(dir / "new.bin"));
    const auto noFolder = writeFileAtomically(dir / "missing" / "x.bin", "x");
    EXPECT_FALSE(noFolder.ok);
    EXPECT_EQ(noFolder.file, dir / "missing" / "x.bin");
}

// The user reads why the file could not be made: the folder is missing, is a file, takes no new files or
// may not be written by the user, never a bare "No such file or directory" beside a folder that exists.
TEST(AtomicFile, FailureToCreateNamesTheRealCause) {
    const test::TempFolder temp;
    const auto& dir = temp.path();
    std::ofstream(dir / "plain") << "a file";
    std::filesystem::create_directories(dir / "locked");
    ::chmod((dir / "locked").c_str(), 0555);
    const bool root = ::geteuid() == 0; // permissions do not stop root; /proc's file system does
    struct Case {
        std::filesystem::path target;
        std::string error;
    };
    std::vector<Case> cases = {
        {dir / "missing" / "x.bin", "the folder " + (dir / "missing").string() + " does not exist"},
        {dir / "missing" / "deeper" / "x.bin",
         "the folder " + (dir / "missing" / "deeper").string() + " does not exist"},
        {dir / "plain" / "x.bin", (dir / "plain").string() + " is not a folder"},
        {"/proc/esi.xml", root ? "the folder /proc does not accept new files"
                               : "no file can be created in the folder /proc: Permission denied"},
    };
    if (!root)
        cases.push_back({dir / "locked" / "x.bin", "no file can be created in the folder " +
                                                       (dir / "locked").string() + ": Permission denied"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.string());
        const SaveResult r = writeFileAtomically(c.target, "x");
        ASSERT_FALSE(r.ok);
        EXPECT_EQ(r.error, "cannot create " + c.target.string() + ": " + c.error);
        EXPECT_FALSE(std::filesystem::exists(c.target));
    }
    ::chmod((dir / "locked").c_str(), 0755);
}

} // namespace
} // namespace zz
