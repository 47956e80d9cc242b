#include "plc/plc_source.h"

#include "catalog/file_messages.h"
#include "common/int_text.h"
#include "common/text.h"
#include "common/xml_access.h"
#include "esi/esi_data.h"
#include "ethercat/variable_file.h"
#include "ethercat/variable_schema.h"
#include "workspace/project_paths.h"

namespace zz {

PlcSource readPlcSource(const std::filesystem::path& projectFolder) {
    PlcSource source;
    XmlFile slave;
    const std::filesystem::path variables = projectFilePath(projectFolder, kEtherCATSlaveFile);
    loadXml(variables, slave);
    // A damaged file would give code without its variables or signals: no code, with the reason.
    if (slave.status == LoadStatus::Damaged) source.refusal = damagedFileMessage(variables);
    for (const Direction d : kDirections) {
        int rowNumber = 0;
        for (const pugi::xml_node node : variableRows(slave.root(), d)) {
            ++rowNumber;
            // Read as the description and the device read it: only Enable "Y" is taken, Position and
            // Start Bit are the file's.
            const VariableDeviceRow row = variableDeviceRow(node, d);
            if (!row.taken) continue;
            if (!source.refusal && trimView(row.name).empty())
                source.refusal = unnamedVariableRefusal(projectFolder, d, rowNumber);
            PlcSourceVariable v;
            v.name = std::string(row.name);
            v.type = esiVariableType(row.type ? row.type : "");
            v.length = toInt32(row.length ? row.length : "", 0);
            v.direction = d;
            v.position = row.position;
            v.bit = row.startBit;
            RowAttributes attributes(node);
            v.group = std::string(attributes.text(variable_schema::kGroup, ""));
            v.mnemonic = std::string(attributes.text(variable_schema::kMnemonic, ""));
            source.variables.push_back(std::move(v));
        }
    }
    source.signals = loadCanSignals(projectFolder / kCanSignalsFileName);
    if (!source.refusal && source.signals.status == LoadStatus::Damaged)
        source.refusal = damagedFileMessage(projectFolder / kCanSignalsFileName);
    return source;
}

} // namespace zz
