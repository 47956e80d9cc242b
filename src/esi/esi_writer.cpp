/*
 * Composes the slave description as one string of CRLF-terminated lines and writes it out. Lines
 * collects the text in order: identity and picture, groups, the device's fixed Info block, then
 * FMMUs and sync managers. The outputs' start address is derived from inputByteCount. After those
 * come the output PDOs and then the input PDOs, the fixed mailbox and distributed-clock block, the
 * EEPROM data and the closing tags. Each PDO holds at most 16 entries, and a bit run that leaves
 * part of a byte free gets a filler entry.
 */
#include "esi/esi_writer.h"

#include "common/atomic_file.h"
#include "common/hex_text.h"
#include "common/xml_text.h"
#include "esi/device_picture.h"
#include "esi/esi_identity.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

namespace zz {
namespace {

// The lines of the file being composed.
class Lines {
  public:
    // `indent` blanks, then the text.
    void add(int indent, std::string_view text) {
        out_.append(static_cast<std::size_t>(indent), ' ');
        out_ += text;
        // Every line, the empty ones included, ends with CR LF.
        out_ += "\r\n";
    }
    // `tabs` tab characters, then the text (the filler entries are indented this way).
    void addTabbed(int tabs, std::string_view text) {
        out_.append(static_cast<std::size_t>(tabs), '\t');
        out_ += text;
        out_ += "\r\n";
    }
    void empty() { out_ += "\r\n"; }
    // Moves the buffer out, so it is called once, after the last line has been added.
    std::string take() { return std::move(out_); }

  private:
    std::string out_;
};

// One pre-written line of a constant block, with its indent in blanks.
struct FixedLine {
    int indent;
    std::string_view text;
};

void addFixed(Lines& lines, std::span<const FixedLine> block) {
    for (const auto& l : block)
        lines.add(l.indent, l.text);
}

constexpr FixedLine kDeviceInfo[] = {
    {8, "<Info>"},
    {10, "<StateMachine>"},
    {12, "<Timeout>"},
    {14, "<PreopTimeout>2000</PreopTimeout>"},
    {14, "<SafeopOpTimeout>9000</SafeopOpTimeout>"},
    {14, "<BackToInitTimeout>5000</BackToInitTimeout>"},
    {14, "<BackToSafeopTimeout>200</BackToSafeopTimeout>"},
    {12, "</Timeout>"},
    {10, "</StateMachine>"},
    {10, "<Mailbox>"},
    {12, "<Timeout>"},
    {14, "<RequestTimeout>100</RequestTimeout>"},
    {14, "<ResponseTimeout>2000</ResponseTimeout>"},
    {12, "</Timeout>"},
    {10, "</Mailbox>"},
    {10, "<IdentificationReg134>true</IdentificationReg134>"},
    {8, "</Info>"},
};

constexpr FixedLine kMailboxSyncManagers[] = {
    {8,
     R"(<Sm MinSize="0" MaxSize="0" DefaultSize="0" StartAddress="#x1FFF" ControlByte="#x26" Enable="0">MBoxOut</Sm>)"},
    {8,
     R"(<Sm MinSize="0" MaxSize="0" DefaultSize="0" StartAddress="#x1FFF" ControlByte="#x22" Enable="0">MBoxIn</Sm>)"},
};

constexpr FixedLine kMailboxAndDistributedClocks[] = {
    {8, R"(<Mailbox DataLinkLayer="true">)"},
    {10, "<EoE />"},
    {10, R"(<CoE SdoInfo="true" SegmentedSdo="true" CompleteAccess="true" />)"},
    {10, "<FoE />"},
    {8, "</Mailbox>"},
    {8, "<Dc>"},
    {10, "<OpMode>"},
    {12, "<Name>Synchron</Name>"},
    {12, "<Desc>SM-Synchron</Desc>"},
    {12, "<AssignActivate>#x0</AssignActivate>"},
    {12, R"(<CycleTimeSync0 Factor="1">0</CycleTimeSync0>)"},
    {12, "<ShiftTimeSync0>0</ShiftTimeSync0>"},
    {12, R"(<CycleTimeSync1 Factor="1">0</CycleTimeSync1>)"},
    {10, "</OpMode>"},
    {10, "<OpMode>"},
    {12, "<Name>DC</Name>"},
    {12, "<Desc>DC-Synchron</Desc>"},
    {12, "<AssignActivate>#x300</AssignActivate>"},
    {12, R"(<CycleTimeSync0 Factor="1">0</CycleTimeSync0>)"},
    {12, "<ShiftTimeSync0>0</ShiftTimeSync0>"},
    {12, R"(<CycleTimeSync1 Factor="1">0</CycleTimeSync1>)"},
    {10, "</OpMode>"},
    {8, "</Dc>"},
};

constexpr FixedLine kClosing[] = {
    {6, "</Device>"},
    {4, "</Devices>"},
    {2, "</Descriptions>"},
    {0, "</EtherCATInfo>"},
};

// The two kinds of process-data object: outputs (Master to Slave) and inputs (Slave to Master).
struct PdoKind {
    std::string_view opening;
    std::string_view closing;
    // Index of the first PDO of this kind; each further PDO of 16 entries adds one.
    std::uint32_t indexBase;
    // Entry indices count up from here across all PDOs of the kind, by the entry's position in the
    // list.
    std::uint32_t entryIndexBase;
    std::string_view namePrefix;
};
// Outputs are RxPdo objects on sync manager 2; inputs are TxPdo objects on sync manager 3.
constexpr PdoKind kOutputPdo{R"(<RxPdo Mandatory="true" Fixed="true" Sm="2">)", "</RxPdo>", 0x1600, 0x7000,
                             "Outputs_"};
constexpr PdoKind kInputPdo{R"(<TxPdo Mandatory="true" Fixed="true" Sm="3">)", "</TxPdo>", 0x1A00, 0x6000,
                            "Inputs_"};
constexpr std::size_t kEntriesPerPdo = 16;

// The content is inserted as it stands, so names are escaped with xmlText before they get here.
std::string tagged(std::string_view element, std::string_view content) {
    std::string out = "<";
    out.append(element).append(">").append(content).append("</").append(element).append(">");
    return out;
}

// A padding entry of index 0 whose BitLen is the number of bits left in the byte, indented with
// tabs rather than blanks.
void addFiller(Lines& lines, int bits) {
    lines.addTabbed(5, "<Entry>");
    lines.addTabbed(6, "<Index>#x0</Index>");
    lines.addTabbed(6, "<SubIndex>0</SubIndex>");
    lines.addTabbed(6, tagged("BitLen", std::to_string(bits)));
    lines.addTabbed(5, "</Entry>");
    lines.empty();
}

// The entries in PDOs of 16; a run of bits that does not fill its last byte is followed by a filler
// entry of the free bits (not counted as an entry).
void addPdos(Lines& lines, const PdoKind& kind, const std::vector<TEtherCAT_Rule>& entries) {
    // Bits still free in the byte that the current run of Bool entries is filling.
    int freeBits = 8;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TEtherCAT_Rule& e = entries[i];
        // Entries 0 to 15 go into PDO 0 (0x1600, "Outputs_000"), and entry 16 opens 0x1601,
        // "Outputs_001".
        if (i % kEntriesPerPdo == 0) {
            const std::size_t pdo = i / kEntriesPerPdo;
            lines.add(8, kind.opening);
            lines.add(10, tagged("Index", "#x" + hexUpper(kind.indexBase + pdo, 4)));
            lines.add(10, tagged("Name", std::string(kind.namePrefix) +
                                             Three_Digits(static_cast<std::int64_t>(pdo))));
            lines.empty();
        }
        lines.add(10, "<Entry>");
        lines.add(12, tagged("Index", "#x" + hexUpper(kind.entryIndexBase + i, 4)));
        lines.add(12, "<SubIndex>0</SubIndex>");
        lines.add(12, tagged("BitLen", std::to_string(e.Length)));
        lines.add(12, tagged("Name", xmlText(e.Name)));
        lines.add(12, tagged("DataType", e.DataType));
        lines.add(10, "</Entry>");
        lines.empty();

        // Three bits followed by an INT take freeBits from 8 to 7, 6 and 5, so a 5-bit filler
        // follows the third bit. Eight bits in a row fill the byte and reset the count without a
        // filler. A non-bit entry also resets the count.
        if (e.DataType != kEsiBitType) {
            freeBits = 8;
        } else if (--freeBits == 0) {
            freeBits = 8;
        } else if (i + 1 == entries.size() || entries[i + 1].DataType != kEsiBitType) {
            addFiller(lines, freeBits);
            freeBits = 8;
        }
        // Closes the PDO after its 16th entry.
        if (i % kEntriesPerPdo == kEntriesPerPdo - 1) lines.add(8, kind.closing);
    }
    // Closes a last PDO that holds fewer than 16 entries; an empty list writes no PDO at all.
    if (entries.size() % kEntriesPerPdo != 0) lines.add(8, kind.closing);
}

} // namespace

std::string Three_Digits(std::int64_t value) {
    // Pads 0 to 99 to three digits (5 gives "005", 42 gives "042"); 123 and any negative value are
    // written unpadded.
    const std::size_t zeros = value >= 0 && value <= 9 ? 2 : value >= 10 && value <= 99 ? 1 : 0;
    std::string out(zeros, '0');
    out += std::to_string(value);
    return out;
}

std::int64_t outputsStartAddress(std::int64_t inputByteCount) {
    // Only a hand-edited negative Length could make the count negative; no data takes no room.
    const std::int64_t bytes = std::max<std::int64_t>(inputByteCount, 0);
    // The outputs start at 0x1000 plus three times the input bytes, rounded up to a multiple of 4.
    // For 5 bytes, 15 rounds up to 16, giving 0x1010; no input bytes gives 0x1000.
    return 0x1000 + 4 * ((3 * bytes + 3) / 4);
}

std::string composeEsiFile(const EsiData& data) {
    // The picture is fixed: its line of some 1,500 hex digits is composed once.
    static const std::string picture = tagged("ImageData16x14", devicePictureHex());
    // The vendor, group and device names are escaped once here and reused on every line that
    // carries them.
    const std::string vendorName = xmlText(kEsiVendorName);
    const std::string groupText = xmlText(kEsiGroupText);
    const std::string deviceName = xmlText(data.deviceName);
    Lines lines;
    lines.add(0, R"(<?xml version="1.0"?>)");
    lines.add(0, R"(<EtherCATInfo xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
                 R"(xsi:noNamespaceSchemaLocation="EtherCATInfo.xsd" Version="1.6">)");
    lines.add(2, "<Vendor>");
    lines.add(4, tagged("Id", "#x" + hexUpper(kEsiVendorId, 8)));
    lines.add(4, tagged("Name", vendorName));
    lines.add(4, picture);
    lines.add(2, "</Vendor>");
    lines.add(2, "<Descriptions>");
    lines.add(4, "<Groups>");
    lines.add(6, R"(<Group SortOrder="0">)");
    lines.add(8, tagged("Type", groupText));
    lines.add(8, R"(<Name LcId="1031">)" + groupText + "</Name>");
    lines.add(8, R"(<Name LcId="1033">)" + groupText + "</Name>");
    lines.add(8, picture);
    lines.add(6, "</Group>");
    lines.add(4, "</Groups>");
    lines.add(4, "<Devices>");
    lines.add(6, R"(<Device Physics="YY">)");
    lines.add(8, R"(<Type ProductCode="#x)" + hexUpper(kEsiProductCode, 8) + R"(" RevisionNo="#x)" +
                     hexUpper(data.revisionNumber, 2) + "\">" + deviceName + "</Type>");
    lines.add(8, R"(<Name LcId="1033">)" + deviceName + "</Name>");
    lines.add(8, R"(<Name LcId="1031">)" + deviceName + "</Name>");
    addFixed(lines, kDeviceInfo);
    lines.add(8, tagged("GroupType", groupText));
    lines.add(8, "<Fmmu>Outputs</Fmmu>");
    lines.add(8, "<Fmmu>Inputs</Fmmu>");
    addFixed(lines, kMailboxSyncManagers);
    // The inputs' sync manager sits at 0x1000, and the outputs' one follows the room that the
    // inputs take.
    lines.add(8, R"(<Sm StartAddress="#x)" +
                     hexUpper(static_cast<std::uint64_t>(outputsStartAddress(data.inputByteCount)), 4) +
                     R"(" ControlByte="#x64" DefaultSize="1" Enable="1">Outputs</Sm>)");
    lines.add(8, R"(<Sm StartAddress="#x1000" ControlByte="#x20" DefaultSize="1" Enable="1">Inputs</Sm>)");
    // Output PDOs are written before input PDOs, each numbered from its own index base.
    addPdos(lines, kOutputPdo, data.outputs);
    addPdos(lines, kInputPdo, data.inputs);
    addFixed(lines, kMailboxAndDistributedClocks);
    lines.add(8, "<Eeprom>");
    lines.add(10, "<ByteSize>2048</ByteSize>");
    // The node address goes into the configuration data low byte first; the fixed text before it keeps
    // its lower-case digits.
    lines.add(10, "<ConfigData>800F00CC8813ff00" + hexUpper(data.nodeAddress & 0xFFu, 2) +
                      hexUpper(data.nodeAddress >> 8u, 2) + "00800000</ConfigData>");
    lines.add(8, "</Eeprom>");
    lines.add(8, picture);
    addFixed(lines, kClosing);
    return lines.take();
}

SaveResult Write_ESI_File(const EsiData& data, const std::filesystem::path& file) {
    // The whole text is composed before anything is written, and the result of writeFileAtomically
    // is passed back unchanged.
    return writeFileAtomically(file, composeEsiFile(data));
}

} // namespace zz
