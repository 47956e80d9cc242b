#include "image/compile.h"

#include "catalog/entries.h"
#include "common/user_decimal.h"
#include "common/xml_access.h"
#include "image/bank2_layout.h"
#include "image/can_table.h"
#include "image/compile_messages.h"
#include "image/ethercat_area.h"
#include "image/general_block.h"
#include "workspace/project_paths.h"

namespace zz {
namespace {

// Reads one project file with `read` and releases its parse tree before the next file is loaded, so
// the compile never holds more than one parsed file. A file that is not well-formed stops the compile
// before anything is built; files are read in a fixed order, so the first damaged one is named.
template <class Read>
std::optional<Message> readSource(const XmlLoader& load, const std::filesystem::path& path, Read read) {
    XmlFile xml;
    load(path, xml);
    if (xml.status == LoadStatus::Damaged) return damagedProjectFile(path);
    read(SourceFile{path, xml.root()});
    return std::nullopt;
}

} // namespace

CompileResult compileProject(const std::filesystem::path& projectFolder) {
    return compileProject(projectFolder, userDecimalSeparator());
}

CompileResult compileProject(const std::filesystem::path& projectFolder, char decimalSeparator,
                             const XmlLoader& load) {
    // Only the paths of the five files the compile reads.
    const std::filesystem::path parGenPath = projectFilePath(projectFolder, kParGenFile);
    const std::filesystem::path canReceivePath = projectFilePath(projectFolder, kCanReceiveFile);
    const std::filesystem::path canSendPath = projectFilePath(projectFolder, kCanSendFile);
    const std::filesystem::path groupPath = projectFilePath(projectFolder, kEtherCATGroupFile);
    const std::filesystem::path variablePath = projectFilePath(projectFolder, kEtherCATSlaveFile);
    CompileResult result;

    // Every compile starts from the presets: nothing of an earlier one survives.
    GeneralBlock block;
    ParGenHeaderValues parGen;
    std::vector<CanEntry> received;
    std::vector<CanEntry> sent;
    GroupLists groups;
    EtherCatArea area;
    // The restore-on-timeout flag of ParGen.xml marks the receive rules, so ParGen.xml is read first.
    if ((result.failure = readSource(
             load, parGenPath, [&](const SourceFile& f) { parGen = block.readGeneralParameters(f.root); })) ||
        (result.failure = readSource(
             load, canReceivePath,
             [&](const SourceFile& f) { received = receiveEntries(f.root, parGen.restoreOnTimeout); })) ||
        (result.failure =
             readSource(load, canSendPath, [&](const SourceFile& f) { sent = sendEntries(f.root); })) ||
        (result.failure = readSource(load, groupPath, [&](const SourceFile& f) { groups = groupLists(f); })))
        return result;

    std::optional<Message> areaFailure;
    if ((result.failure = readSource(load, variablePath, [&](const SourceFile& f) {
             areaFailure =
                 buildEtherCatArea(groups, f, parGen, kEtherCatAreaDeviceAddress, decimalSeparator, area);
         })))
        return result;
    // Tables are checked only once every file is known to be readable, the CAN table first.
    if (received.size() > bank2::kCanEntries)
        return {{}, tableOverflow(kEntryCompileTooManyCanRules, canReceivePath, bank2::kCanEntries)};
    if (received.size() + sent.size() > bank2::kCanEntries)
        return {{}, tableOverflow(kEntryCompileTooManyCanRules, canSendPath, bank2::kCanEntries)};
    if ((result.failure = areaFailure)) return result;
    if (kEtherCatAreaOffset + area.serialisedSize() > kBankBufferSize)
        return {{}, tableOverflow(kEntryCompileBankTooLarge, bank2Path(projectFolder), kBankBufferSize)};

    // Receive rules come first in the table, send rules after them.
    std::vector<CanEntry> rules = std::move(received);
    rules.insert(rules.end(), sent.begin(), sent.end());

    // The addresses and the rule count lie inside the checksum, so they are set before sealing.
    block.setCompileFields(kCanTableDeviceAddress, kEtherCatAreaDeviceAddress,
                           static_cast<std::uint32_t>(rules.size()));
    const auto& sealed = block.seal();
    result.banks.bank1.assign(sealed.begin(), sealed.end());
    result.banks.bank2.reserve(kEtherCatAreaOffset + area.serialisedSize());
    serialiseCanTable(rules, result.banks.bank2);
    serialiseEtherCatArea(area, kEtherCatAreaDeviceAddress, result.banks.bank2);
    return result;
}

} // namespace zz
