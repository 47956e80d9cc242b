#pragma once
// The five project file editors, each with the file it loads and saves, for tests that hold every
// editor to one rule.
#include "can/ui/receive_can_dialog.h"
#include "can/ui/transmit_can_dialog.h"
#include "ethercat/ui/ethercat_group_dialog.h"
#include "ethercat/ui/ethercat_slave_dialog.h"
#include "parameters/ui/par_gen_dialog.h"
#include "support/sample_project.h"

#include <QDialog>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace zz::test {

struct EditorKind {
    const char* fileName;
    bool hasRowTable; // rows beyond its table are reported
    std::function<std::unique_ptr<QDialog>(AppContext&)> make;
};

inline const std::vector<EditorKind>& projectEditors() {
    static const std::vector<EditorKind> all = {
        {"ParGen.xml", false, [](AppContext& c) { return std::make_unique<TFParGen>(c, nullptr); }},
        {"CAN_Rec_Frames.xml", true,
         [](AppContext& c) { return std::make_unique<TFReceiveCAN>(c, nullptr); }},
        {"CAN_Send_Frames.xml", true,
         [](AppContext& c) { return std::make_unique<TFTransmitCAN>(c, nullptr); }},
        {"EtherCAT_Slave_Group.xml", true,
         [](AppContext& c) { return std::make_unique<TFEtherCATSlave_Group>(c, nullptr); }},
        {"EtherCAT_Slave.xml", true,
         [](AppContext& c) { return std::make_unique<TFEtherCATSlave>(c, nullptr); }},
    };
    return all;
}

} // namespace zz::test
