/*
 * Configures the shared CAN rule editor for receive rules: CanReceiveRule's columns and functions,
 * the receive texts and delete question, and the project's canReceive path.
 */
#include "can/ui/receive_can_dialog.h"

#include "catalog/entries.h"
#include "workspace/project_paths.h"

namespace zz {
namespace {

CanRuleEditorConfig receiveEditorConfig() {
    return withRuleFunctions<CanReceiveRule>({
        .objectName = "TFReceiveCAN",
        .tableName = "ACG_CAN_Receive",
        .clientWidth = 1010,
        .clientHeight = 337,
        .texts = {kEntryReceiveCaption, kEntryReceiveDescription, kEntryReceiveFirstButton,
                  kEntryReceiveFirstButtonHint},
        .deleteQuestionEntry = kEntryReceiveDeleteRowQuestion,
        .file = &ProjectPaths::canReceive,
    });
}

} // namespace

TFReceiveCAN::TFReceiveCAN(AppContext& ctx, QWidget* parent)
    : CanRulesDialog(ctx, parent, receiveEditorConfig()) {
    // Runs after CanRulesDialog has created the table and the button, whose texts Set_Lang sets.
    Set_Lang();
}

} // namespace zz
