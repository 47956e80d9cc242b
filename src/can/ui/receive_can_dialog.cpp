#include "can/ui/receive_can_dialog.h"

#include "catalog/entries.h"
#include "workspace/project_paths.h"

namespace zz {
namespace {

CanRuleEditorConfig receiveEditorConfig() {
    CanRuleEditorConfig config{};
    config.objectName = "TFReceiveCAN";
    config.tableName = "ACG_CAN_Receive";
    config.clientWidth = 1010;
    config.clientHeight = 337;
    config.captionEntry = kEntryReceiveCaption;
    config.descriptionEntry = kEntryReceiveDescription;
    config.firstButtonEntry = kEntryReceiveFirstButton;
    config.firstButtonHintEntry = kEntryReceiveFirstButtonHint;
    config.deleteQuestionEntry = kEntryReceiveDeleteRowQuestion;
    // N, Enable, CobID, Type, Dimension, TimeOut, Byte1..Byte8, Mnemonic.
    config.columns = {{kEntryReceiveNumberColumn, 40, -1},
                      {kEntryReceiveEnableColumn, 50, kEntryReceiveEnableHint},
                      {kEntryReceiveCobIdColumn, 90, kEntryReceiveCobIdHint},
                      {kEntryReceiveTypeColumn, 90, kEntryReceiveTypeHint},
                      {kEntryReceiveDimensionColumn, 70, kEntryReceiveDimensionHint},
                      {kEntryReceiveTimeOutColumn, 75, kEntryReceiveTimeOutHint}};
    for (int k = 0; k < kCanFrameBytes; ++k)
        config.columns.push_back({kEntryReceiveByte1Column + k, 48, kEntryReceiveByte1Hint + k});
    config.columns.push_back({kEntryReceiveMnemonicColumn, 185, kEntryReceiveMnemonicHint});
    config.file = &ProjectPaths::canReceive;
    return withRuleFunctions<CanReceiveRule>(std::move(config));
}

} // namespace

TFReceiveCAN::TFReceiveCAN(AppContext& ctx, QWidget* parent)
    : CanRulesDialog(ctx, parent, receiveEditorConfig()) {
    Set_Lang();
}

} // namespace zz
