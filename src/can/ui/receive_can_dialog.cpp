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
    config.file = &ProjectPaths::canReceive;
    return withRuleFunctions<CanReceiveRule>(std::move(config));
}

} // namespace

TFReceiveCAN::TFReceiveCAN(AppContext& ctx, QWidget* parent)
    : CanRulesDialog(ctx, parent, receiveEditorConfig()) {
    Set_Lang();
}

} // namespace zz
