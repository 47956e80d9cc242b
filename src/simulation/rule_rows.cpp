/*
 * Reads a project's CAN receive and send rule files and lists, for each, the rows, numbered from 1
 * in file order, that the device rule reader takes.
 */
#include "simulation/rule_rows.h"

#include "can/can_device_rule.h"
#include "common/xml_access.h"
#include "workspace/project_paths.h"

namespace zz {
namespace {

template <class Read> std::vector<int> takenRows(const std::filesystem::path& file, Read read) {
    return readXmlFile(file, [&](const XmlFile& xml) {
        std::vector<int> rows;
        // Every row counts toward the number, taken or not, so the numbers match the rows of the
        // file.
        int row = 0;
        for (pugi::xml_node node : rowsOf(xml.root())) {
            ++row;
            RowAttributes attributes(node);
            if (read(attributes).taken) rows.push_back(row);
        }
        return rows;
    });
}

} // namespace

RuleRows readRuleRows(const std::filesystem::path& projectFolder) {
    return {takenRows(projectFilePath(projectFolder, kCanReceiveFile), receiveDeviceRule),
            takenRows(projectFilePath(projectFolder, kCanSendFile), sendDeviceRule)};
}

} // namespace zz
