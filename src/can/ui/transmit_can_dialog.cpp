/*
 * Configures the shared CAN rule editor for send rules: CanSendRule's columns and functions, the
 * send texts and delete question, and the project's canSend path.
 */
#include "can/ui/transmit_can_dialog.h"

#include "catalog/entries.h"
#include "workspace/project_paths.h"

namespace zz {
namespace {

CanRuleEditorConfig transmitEditorConfig() {
    return withRuleFunctions<CanSendRule>({
        .objectName = "TFTransmitCAN",
        .tableName = "ACG_CAN_Transmit",
        .clientWidth = 1100,
        .clientHeight = 337,
        .texts = {kEntrySendCaption, kEntrySendDescription, kEntrySendFirstButton, kEntrySendFirstButtonHint},
        .deleteQuestionEntry = kEntrySendDeleteRowQuestion,
        .file = &ProjectPaths::canSend,
    });
}

} // namespace

TFTransmitCAN::TFTransmitCAN(AppContext& ctx, QWidget* parent)
    : CanRulesDialog(ctx, parent, transmitEditorConfig()) {
    // Runs once the base dialog has built the table and the button that Set_Lang labels.
    Set_Lang();
}

} // namespace zz
