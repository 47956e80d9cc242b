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
    config.file = &ProjectPaths::canSend;
    return withRuleFunctions<CanSendRule>(std::move(config));
}

} // namespace

TFTransmitCAN::TFTransmitCAN(AppContext& ctx, QWidget* parent)
    : CanRulesDialog(ctx, parent, transmitEditorConfig()) {
    Set_Lang();
}

} // namespace zz
