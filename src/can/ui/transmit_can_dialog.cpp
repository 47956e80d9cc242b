#include "can/ui/transmit_can_dialog.h"

#include "catalog/entries.h"
#include "shell/project_paths.h"

namespace zz {
namespace {

CanEditorSpec transmitSpec() {
    CanEditorSpec spec{};
    spec.objectName = "TFTransmitCAN";
    spec.tableName = "ACG_CAN_Transmit";
    spec.clientWidth = 1100;
    spec.clientHeight = 337;
    spec.captionEntry = kEntrySendCaption;
    spec.descriptionEntry = kEntrySendDescription;
    spec.firstButtonEntry = kEntrySendFirstButton;
    spec.firstButtonHintEntry = kEntrySendFirstButtonHint;
    spec.deleteQuestionEntry = kEntrySendDeleteRowQuestion;
    // N, Enable, CobID, Type, Dimension, OnChange, OnCMD, OnTimer, Time, Byte1..Byte8, Mnemonic.
    spec.columns = {{kEntrySendNumberColumn, 40, -1},
                    {kEntrySendEnableColumn, 50, kEntrySendEnableHint},
                    {kEntrySendCobIdColumn, 90, kEntrySendCobIdHint},
                    {kEntrySendTypeColumn, 90, kEntrySendTypeHint},
                    {kEntrySendDimensionColumn, 70, kEntrySendDimensionHint},
                    {kEntrySendOnChangeColumn, 65, kEntrySendOnChangeHint},
                    {kEntrySendOnCommandColumn, 50, kEntrySendOnCommandHint},
                    {kEntrySendOnTimerColumn, 55, kEntrySendOnTimerHint},
                    {kEntrySendTimeColumn, 70, kEntrySendTimeHint}};
    for (int k = 0; k < kCanFrameBytes; ++k)
        spec.columns.push_back({kEntrySendByte1Column + k, 48, kEntrySendByte1Hint + k});
    spec.columns.push_back({kEntrySendMnemonicColumn, 110, kEntrySendMnemonicHint});
    spec.file = &ProjectPaths::canSend;
    return withRuleFunctions<CanSendRule>(std::move(spec));
}

} // namespace

TFTransmitCAN::TFTransmitCAN(AppContext& ctx, QWidget* parent) : CanRulesDialog(ctx, parent, transmitSpec()) {
    Set_Lang();
}

} // namespace zz
