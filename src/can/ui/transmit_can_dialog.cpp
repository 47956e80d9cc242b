#include "can/ui/transmit_can_dialog.h"

#include "shell/project_paths.h"

namespace zz {
namespace {

CanEditorSpec transmitSpec() {
    CanEditorSpec spec{};
    spec.objectName = "TFTransmitCAN";
    spec.tableName = "ACG_CAN_Transmit";
    spec.clientWidth = 1100;
    spec.clientHeight = 337;
    spec.captionEntry = 2500;
    spec.descriptionEntry = 2501;
    spec.firstButtonEntry = 2502;
    spec.firstButtonHintEntry = 2525;
    spec.deleteQuestionEntry = 2561;
    // N, Enable, CobID, Type, Dimension, OnChange, OnCMD, OnTimer, Time, Byte1..Byte8, Mnemonic.
    spec.columns = {{2508, 40, 0},     {2509, 50, 2531}, {2510, 90, 2532}, {2511, 90, 2533}, {2512, 70, 2534},
                    {2513, 65, 2535},  {2562, 50, 2563}, {2514, 55, 2536}, {2515, 70, 2537}};
    for (int k = 0; k < kCanFrameBytes; ++k) spec.columns.push_back({2516 + k, 48, 2538 + k});
    spec.columns.push_back({2524, 110, 2546});
    spec.file = &ProjectPaths::canSend;
    return withRuleFunctions<CanSendRule>(std::move(spec));
}

} // namespace

TFTransmitCAN::TFTransmitCAN(AppContext& ctx, QWidget* parent) : CanRulesDialog(ctx, parent, transmitSpec()) {
    Set_Lang();
}

} // namespace zz
