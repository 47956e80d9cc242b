#include "can/ui/receive_can_dialog.h"

#include "catalog/entries.h"
#include "shell/project_paths.h"

namespace zz {
namespace {

CanEditorSpec receiveSpec() {
    CanEditorSpec spec{};
    spec.objectName = "TFReceiveCAN";
    spec.tableName = "ACG_CAN_Receive";
    spec.clientWidth = 1010;
    spec.clientHeight = 337;
    spec.captionEntry = kEntryReceiveCaption;
    spec.descriptionEntry = kEntryReceiveDescription;
    spec.firstButtonEntry = kEntryReceiveFirstButton;
    spec.firstButtonHintEntry = kEntryReceiveFirstButtonHint;
    spec.deleteQuestionEntry = kEntryReceiveDeleteRowQuestion;
    // N, Enable, CobID, Type, Dimension, TimeOut, Byte1..Byte8, Mnemonic.
    spec.columns = {{kEntryReceiveNumberColumn, 40, -1},
                    {kEntryReceiveEnableColumn, 50, kEntryReceiveEnableHint},
                    {kEntryReceiveCobIdColumn, 90, kEntryReceiveCobIdHint},
                    {kEntryReceiveTypeColumn, 90, kEntryReceiveTypeHint},
                    {kEntryReceiveDimensionColumn, 70, kEntryReceiveDimensionHint},
                    {kEntryReceiveTimeOutColumn, 75, kEntryReceiveTimeOutHint}};
    for (int k = 0; k < kCanFrameBytes; ++k)
        spec.columns.push_back({kEntryReceiveByte1Column + k, 48, kEntryReceiveByte1Hint + k});
    spec.columns.push_back({kEntryReceiveMnemonicColumn, 185, kEntryReceiveMnemonicHint});
    spec.file = &ProjectPaths::canReceive;
    return withRuleFunctions<CanReceiveRule>(std::move(spec));
}

} // namespace

TFReceiveCAN::TFReceiveCAN(AppContext& ctx, QWidget* parent) : CanRulesDialog(ctx, parent, receiveSpec()) {
    Set_Lang();
}

} // namespace zz
