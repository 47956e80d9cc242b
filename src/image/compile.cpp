#include "image/compile.h"

#include "common/xml_access.h"
#include "image/bank2_layout.h"
#include "image/can_table.h"
#include "image/compile_messages.h"
#include "image/ethercat_area.h"
#include "image/general_block.h"
#include "image/user_decimal.h"
#include "shell/project_paths.h"

#include <array>

namespace zz {
namespace {

// The five files, loaded before anything is built so that a damaged one stops the compile first.
struct ProjectSources {
    std::array<XmlFile, 5> xml;
    std::array<SourceFile, 5> files;
    const SourceFile& parGen() const { return files[0]; }
    const SourceFile& canReceive() const { return files[1]; }
    const SourceFile& canSend() const { return files[2]; }
    const SourceFile& groups() const { return files[3]; }
    const SourceFile& variables() const { return files[4]; }
};

std::optional<Message> loadSources(const std::filesystem::path& projectFolder, ProjectSources& sources) {
    const ProjectPaths paths = projectPaths(projectFolder);
    const std::array<std::filesystem::path, 5> order = {paths.parGen(), paths.canReceive(), paths.canSend(),
                                                        paths.etherCATGroup(), paths.etherCATSlave()};
    for (std::size_t i = 0; i < order.size(); ++i) {
        loadXml(order[i], sources.xml[i]);
        if (sources.xml[i].status == LoadStatus::Damaged) return damagedProjectFile(order[i]);
        sources.files[i] = {order[i], sources.xml[i].root()};
    }
    return std::nullopt;
}

} // namespace

CompileResult compileProject(const std::filesystem::path& projectFolder) {
    return compileProject(projectFolder, userDecimalSeparator());
}

CompileResult compileProject(const std::filesystem::path& projectFolder, char decimalSeparator) {
    CompileResult result;
    ProjectSources sources;
    if ((result.failure = loadSources(projectFolder, sources))) return result;

    // Every compile starts from the presets: nothing of an earlier one survives.
    GeneralBlock block;
    const ParGenHeaderValues parGen = block.readGeneralParameters(sources.parGen().root);

    // The restore-on-timeout flag of ParGen.xml marks the receive rules, so the read pass comes first.
    std::vector<CanEntry> rules = receiveEntries(sources.canReceive().root, parGen.restoreOnTimeout);
    if (rules.size() > bank2::kCanEntries)
        return {{}, tableOverflow(kEntryCompileTooManyCanRules, sources.canReceive().path, bank2::kCanEntries)};
    const std::vector<CanEntry> sent = sendEntries(sources.canSend().root);
    if (rules.size() + sent.size() > bank2::kCanEntries)
        return {{}, tableOverflow(kEntryCompileTooManyCanRules, sources.canSend().path, bank2::kCanEntries)};
    rules.insert(rules.end(), sent.begin(), sent.end());

    EtherCatArea area;
    if ((result.failure = buildEtherCatArea(sources.groups(), sources.variables(), parGen,
                                            kEtherCatAreaDeviceAddress, decimalSeparator, area)))
        return result;
    if (kEtherCatAreaOffset + area.serialisedSize() > kBankBufferSize)
        return {{}, tableOverflow(kEntryCompileBankTooLarge, bank2Path(projectFolder), kBankBufferSize)};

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
