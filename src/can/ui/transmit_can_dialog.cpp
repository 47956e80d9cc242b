#include "can/ui/transmit_can_dialog.h"

#include "catalog/entries.h"
#include "workspace/project_paths.h"

namespace zz {
namespace {

CanRuleEditorConfig transmitEditorConfig() {
    CanRuleEditorConfig config{};
    config.objectName = "TFTransmitCAN";
    config.tableName = "ACG_CAN_Transmit";
    config.clientWidth = 1100;
    config.clientHeight = 337;
    config.captionEntry = kEntrySendCaption;
    config.descriptionEntry = kEntrySendDescription;
    config.firstButtonEntry = kEntrySendFirstButton;
    config.firstButtonHintEntry = kEntrySendFirstButtonHint;
    config.deleteQuestionEntry = kEntrySendDeleteRowQuestion;
    // N, Enable, CobID, Type, Dimension, OnChange, OnCMD, OnTimer, Time, Byte1..Byte8, Mnemonic.
    config.columns = {{kEntrySendNumberColumn, 40, -1},
                      {kEntrySendEnableColumn, 50, kEntrySendEnableHint},
                      {kEntrySendCobIdColumn, 90, kEntrySendCobIdHint},
                      {kEntrySendTypeColumn, 90, kEntrySendTypeHint},
                      {kEntrySendDimensionColumn, 70, kEntrySendDimensionHint},
                      {kEntrySendOnChangeColumn, 65, kEntrySendOnChangeHint},
                      {kEntrySendOnCommandColumn, 50, kEntrySendOnCommandHint},
                      {kEntrySendOnTimerColumn, 55, kEntrySendOnTimerHint},
                      {kEntrySendTimeColumn, 70, kEntrySendTimeHint}};
    for (int k = 0; k < kCanFrameBytes; ++k)
        config.columns.push_back({kEntrySendByte1Column + k, 48, kEntrySendByte1Hint + k});
    config.columns.push_back({kEntrySendMnemonicColumn, 110, kEntrySendMnemonicHint});
    config.file = &ProjectPaths::canSend;
    return withRuleFunctions<CanSendRule>(std::move(config));
}

} // namespace

TFTransmitCAN::TFTransmitCAN(AppContext& ctx, QWidget* parent)
    : CanRulesDialog(ctx, parent, transmitEditorConfig()) {
    Set_Lang();
}

} // namespace zz
