#include "can/ui/receive_can_dialog.h"

#include "shell/project_paths.h"

namespace zz {
namespace {

CanEditorSpec receiveSpec() {
    CanEditorSpec spec{};
    spec.objectName = "TFReceiveCAN";
    spec.tableName = "ACG_CAN_Receive";
    spec.clientWidth = 1010;
    spec.clientHeight = 337;
    spec.captionEntry = 2400;
    spec.descriptionEntry = 2401;
    spec.firstButtonEntry = 2402;
    spec.firstButtonHintEntry = 2423;
    spec.deleteQuestionEntry = 2458;
    // N, Enable, CobID, Type, Dimension, TimeOut, Byte1..Byte8, Mnemonic.
    spec.columns = {{2408, 40, 0}, {2409, 50, 2429}, {2410, 90, 2430}, {2411, 90, 2431}, {2412, 70, 2432},
                    {2413, 75, 2434}};
    for (int k = 0; k < kCanFrameBytes; ++k) spec.columns.push_back({2414 + k, 48, 2435 + k});
    spec.columns.push_back({2422, 185, 2443});
    spec.file = &ProjectPaths::canReceive;
    return withRuleFunctions<CanReceiveRule>(std::move(spec));
}

} // namespace

TFReceiveCAN::TFReceiveCAN(AppContext& ctx, QWidget* parent) : CanRulesDialog(ctx, parent, receiveSpec()) {
    Set_Lang();
}

} // namespace zz
