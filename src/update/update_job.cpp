/*
 * Turns the dialog's choices into the XML job file written before the external updater starts, and
 * maps combo indexes to update options. buildUpdateJob writes fixed header elements and the device
 * address, then one Operation element per step chosen by operationsOf. writeUpdateJob saves the
 * document in the workspace folder, the same folder updaterPath points into. The boot ports appear
 * both in the header and in every operation.
 */
#include "update/update_job.h"

#include "catalog/file_messages.h"
#include "common/fixed_texts.h"
#include "common/xml_access.h"
#include "workspace/project_paths.h"

#include <vector>

namespace zz {
namespace {

constexpr const char* kBootPort = "2008";
constexpr const char* kBootPortSecondary = "2007";

// What differs between the three kinds of operation; every other element is the same for all.
struct Operation {
    std::string fileName;
    const char* startAddress;
    const char* bankType;
    const char* writeCss;
    bool goToAppAfter;
};

std::vector<Operation> operationsOf(const UpdateJob& job) {
    // Firmware is taken from the master folder and both banks from the project folder. Each
    // operation starts with goToAppAfter false.
    const Operation firmware{(job.masterFolder / kFirmwareFileName).string(), "0x8000", "1", "1", false};
    const Operation bank1{bank1Path(job.projectFolder).string(), "0x07000", "2", "0", false};
    const Operation bank2{bank2Path(job.projectFolder).string(), "0x80000", "2", "0", false};
    std::vector<Operation> ops;
    // Each of the three options adds at least one operation, which the back() call below requires.
    switch (job.option) {
    case UpdateOption::FirmwareAndConfiguration:
        ops = {firmware, bank1, bank2};
        break;
    case UpdateOption::Firmware:
        ops = {firmware};
        break;
    case UpdateOption::Configuration:
        ops = {bank1, bank2};
        break;
    }
    // The device starts its application after the last operation only.
    ops.back().goToAppAfter = true;
    return ops;
}

void addOperation(pugi::xml_node operations, const Operation& op, bool readBack) {
    // The element order is fixed and the same for every operation. Only the file name, start
    // address, bank type, write flag, read-back and go-to-app flag vary.
    pugi::xml_node o = operations.append_child("Operation");
    addTextElement(o, "Ope_Protection_Enabled", "");
    addTextElement(o, "Ope_GoToBoot_Before", "0");
    addTextElement(o, "Ope_GoToApp_Before", "0");
    addTextElement(o, "Ope_IP_Address", "");
    addTextElement(o, "Ope_Port", kBootPort);
    addTextElement(o, "Ope_Port_Sec", kBootPortSecondary);
    addTextElement(o, "Ope_Erase_Memory", "0");
    addTextElement(o, "Ope_FileName", op.fileName);
    addTextElement(o, "Ope_Start_Address", op.startAddress);
    addTextElement(o, "Ope_Memory_Type", "0");
    addTextElement(o, "Ope_Bank_Type", op.bankType);
    // The dialog's single read-back checkbox applies to every operation alike.
    addTextElement(o, "Ope_Read_Back", readBack ? "1" : "0");
    addTextElement(o, "Ope_Write_CSS", op.writeCss);
    addTextElement(o, "Ope_Address_CSS", "0x07A00");
    addTextElement(o, "Ope_Command_CSS", "0x02");
    addTextElement(o, "Ope_Write_Internal_Data", "0");
    addTextElement(o, "Ope_WID_Address", "0x07810");
    addTextElement(o, "Ope_WID_Command", "0x02");
    addTextElement(o, "Ope_WID_Data", "0x00, 0x00, 0x00, 0x01");
    addTextElement(o, "Ope_GoToApp_After", op.goToAppAfter ? "1" : "0");
}

} // namespace

// Index 0 and any index out of range, negatives included, give FirmwareAndConfiguration. For
// example, -1 from an empty combo box falls back this way.
UpdateOption updateOptionAt(int index) {
    switch (index) {
    case 1:
        return UpdateOption::Firmware;
    case 2:
        return UpdateOption::Configuration;
    default:
        return UpdateOption::FirmwareAndConfiguration;
    }
}

std::filesystem::path updateJobPath(const std::filesystem::path& workspaceFolder) {
    return workspaceFolder / kUpdateJobFileName;
}

std::filesystem::path updaterPath(const std::filesystem::path& workspaceFolder) {
    return workspaceFolder / kUpdaterFileName;
}

void buildUpdateJob(const UpdateJob& job, pugi::xml_document& doc) {
    // Resetting first means a reused document holds only this job.
    doc.reset();
    pugi::xml_node root = doc.append_child("Ethernet_Update");
    addTextElement(root, "Version", "1000");
    addTextElement(root, "Title",
                   std::string(kMakerName) + " - " + std::string(kSoftwareCode) + " Ethernet Update");
    addTextElement(root, "IP_Address_Dev", job.deviceAddress);
    addTextElement(root, "Application_Port", "10000");
    addTextElement(root, "Boot_Port", kBootPort);
    addTextElement(root, "Boot_Port_Sec", kBootPortSecondary);
    addTextElement(root, "Address_Protection", "0x07800");
    // A Protections element holding a single Protection child.
    addTextElement(root.append_child("Protections"), "Protection", kProtectionCode);
    pugi::xml_node operations = root.append_child("Operations");
    // Operations are written in the order operationsOf returns them: firmware, then bank 1, then
    // bank 2, as the option selects.
    for (const auto& op : operationsOf(job))
        addOperation(operations, op, job.readBack);
}

SaveResult writeUpdateJob(const UpdateJob& job, const std::filesystem::path& workspaceFolder) {
    pugi::xml_document doc;
    buildUpdateJob(job, doc);
    // The save result is returned unchanged; the dialog turns a failure into a message through
    // jobNotWritten.
    return saveXml(doc, updateJobPath(workspaceFolder));
}

Message jobNotWritten(const std::filesystem::path& workspaceFolder, const SaveResult& failure) {
    // Uses the same path as writeUpdateJob, so the message names the file that could not be
    // written.
    return fileNotWrittenMessage(updateJobPath(workspaceFolder), failure);
}

} // namespace zz
