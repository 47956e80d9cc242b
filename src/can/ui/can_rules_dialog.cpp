/*
 * Builds the shared CAN rule editor from a per-direction configuration. withRuleFunctions turns
 * one rule type's attribute list and its load, check and save functions into columns and plain
 * function pointers. The dialog then forwards each RuleEditor hook through those pointers. Opening
 * a file refills the model and reports a damaged file before an overfull one. "Bytes from
 * Variables..." reads the variable source afresh and lets the picker start after the last variable
 * used. It writes the chosen positions into the current row as one recorded edit.
 */
#include "can/ui/can_rules_dialog.h"

#include "can/can_rule_checks.h"
#include "can/can_rule_file.h"
#include "can/can_rule_table.h"
#include "catalog/file_messages.h"
#include "common/int_text.h"
#include "editing/ui/editor_tables.h"
#include "editing/ui/row_buttons.h"
#include "editing/ui/rule_table_model.h"
#include "editing/ui/rule_table_view.h"
#include "editing/ui/variable_bytes_dialog.h"

#include <QPushButton>
#include <algorithm>

namespace zz {

// Makes one column for each entry of Rule::kAttributes, in their declared order. keyColumn,
// dimColumn and firstByteColumn are taken through tableColumn from the Rule's own enumerators, so
// they index into this same list. The lambdas capture nothing, which is what lets them convert to
// the config's function pointers.
template <class Rule> CanRuleEditorConfig withRuleFunctions(const CanEditorWindow& window) {
    std::vector<TableColumn> columns;
    for (const CanAttribute& a : Rule::kAttributes)
        columns.push_back(a.column);
    return {
        .window = window,
        .numberColumn = Rule::kLooks.number,
        .columns = std::move(columns),
        .positionLimit = Rule::kPositionLimit,
        .keyColumn = tableColumn(Rule::CobId),
        .dimColumn = tableColumn(Rule::Dim),
        .firstByteColumn = tableColumn(Rule::Byte1),
        .newTable = newCanRuleTable<Rule>,
        .load =
            [](const std::filesystem::path& path) {
                // The loaded rules become the table, and status and rowsBeyondTable travel with it
                // so fillFromFile can warn after the table is shown.
                const auto list = loadCanRules<Rule>(path);
                return CanTableFile{canRuleTable(list.rules), list.status, list.rowsBeyondTable()};
            },
        .check = [](const RuleTable& table) { return checkCanRules(canRulesOf<Rule>(table)); },
        .save = [](const RuleTable& table,
                   const std::filesystem::path& path) { return saveCanRules(canRulesOf<Rule>(table), path); },
    };
}

// Explicit instantiations for the two rule types, so the template's body can stay in this file
// while the two dialog files reach it through the header.
template CanRuleEditorConfig withRuleFunctions<CanReceiveRule>(const CanEditorWindow&);
template CanRuleEditorConfig withRuleFunctions<CanSendRule>(const CanEditorWindow&);

// config_ is declared before MAX_Byte, so it is initialised first and MAX_Byte reads the moved-in
// config_. If the two declarations were swapped, MAX_Byte would read an uninitialised member.
CanRulesDialog::CanRulesDialog(AppContext& ctx, QWidget* parent, CanRuleEditorConfig config)
    : RuleEditor(ctx, parent, config.window.texts), config_(std::move(config)),
      MAX_Byte(config_.positionLimit) {
    setObjectName(config_.window.objectName);
    resize(config_.window.clientWidth, config_.window.clientHeight);
    // The model starts from a fresh newTable() and is parented to the dialog; the view gets the
    // two CAN type choices and the byte-position limit for its cells.
    model_ = new RuleTableModel(config_.newTable(), this);
    table_ = placeTable({config_.window.tableName,
                         model_,
                         config_.numberColumn,
                         config_.columns,
                         {.choices = {kCanTypeStandard, kCanTypeExtended}, .positionLimit = MAX_Byte}});
    // Hidden until setVariableSource supplies a source that has a variables function.
    bytesFromVariables_ = addRowButton("Btn_BytesFromVariables", [this] { Btn_BytesFromVariablesClick(); });
    bytesFromVariables_->hide();
}

void CanRulesDialog::Set_Lang() {
    // Base texts first, then the button's own text and hint in the current language.
    RuleEditor::Set_Lang();
    bytesFromVariables_->setText(ctx_.tr(kEntryBytesFromVariablesButton));
    bytesFromVariables_->setToolTip(ctx_.tr(kEntryBytesFromVariablesHint));
}

std::filesystem::path CanRulesDialog::editedFile() const {
    // window.file is a pointer to a ProjectPaths member function, so the path is read from the
    // current project state on each call.
    return (ctx_.state.paths.*config_.window.file)();
}

std::optional<Message> CanRulesDialog::fillFromFile() {
    const std::filesystem::path path = editedFile();
    CanTableFile loaded = config_.load(path);
    model_->refill(std::move(loaded.table));
    table_->setCurrentCell({1, tableColumn(0)});
    table_->setFocus();
    // A damaged file takes precedence: when both conditions hold, only the damaged-file message is
    // returned.
    if (loaded.status == LoadStatus::Damaged) return damagedFileMessage(path);
    if (loaded.rowsBeyondTable) return rowsBeyondTableMessage(path);
    return std::nullopt;
}

std::optional<CheckFailure> CanRulesDialog::checkShown() const {
    return config_.check(model_->table());
}

SaveResult CanRulesDialog::saveShown(const std::filesystem::path& file) const {
    return config_.save(model_->table(), file);
}

QString CanRulesDialog::deleteRowQuestion(int row) const {
    return questionWithRowNumber(ctx_, config_.window.deleteQuestionEntry, row);
}

void CanRulesDialog::setVariableSource(VariableSource source) {
    variableSource_ = std::move(source);
    // Shows the button only when the source has a variables function; a source with an empty
    // function hides it again.
    bytesFromVariables_->setVisible(static_cast<bool>(variableSource_.variables));
}

void CanRulesDialog::Btn_BytesFromVariablesClick() {
    if (!variableSource_.variables) return;
    // The row is taken before the modal picker runs, so the fill goes to the row that was current
    // when the button was pressed.
    const int row = table_->currentTableRow();
    const std::vector<BlockVariable> variables = variableSource_.variables();
    // With no variables, warns with the variable file's path and leaves the table untouched.
    if (variables.empty()) {
        ctx_.prompter.warning(ctx_.tr(kEntryBytesFromVariablesNone) + qs(variableSource_.file().string()));
        return;
    }
    // Finds the preselection by name. When nextVariable_ is none or that name is no longer among
    // the variables, find_if gives end and the index passed is variables.size().
    const auto next = std::find_if(variables.begin(), variables.end(),
                                   [&](const BlockVariable& v) { return nextVariable_ == v.name; });
    VariableBytesDialog picker(ctx_, variables, static_cast<std::size_t>(next - variables.begin()), this);
    // Cancelling the picker leaves the table and the preselection unchanged.
    if (picker.exec() != QDialog::Accepted) return;
    const VariableBytesChoice choice = picker.choice();
    fillBytesFromVariables(row, variables, choice.first, choice.reverse);
}

void CanRulesDialog::fillBytesFromVariables(int row, const std::vector<BlockVariable>& variables,
                                            std::size_t first, bool reverse) {
    // A Dim that is not a number reads as -1, so only 1 to 8 counts as given. Example: Dim "4"
    // asks for four bytes and keeps Dim. A blank Dim or "12" asks for up to eight, and six
    // positions filled then writes Dim "6".
    const std::int32_t dim = toInt32(model_->table().text(row, config_.dimColumn), -1);
    const bool dimGiven = dim >= 1 && dim <= kCanFrameBytes;
    const FrameBytes frame =
        frameBytesFromVariables(variables, first, dimGiven ? dim : kCanFrameBytes, reverse);
    const std::vector<std::int64_t>& positions = frame.positions;
    // When nothing was filled, there is no edit and nextVariable_ keeps its value.
    if (positions.empty()) return;
    // When frame.next is past the end, the preselection is cleared, so the picker starts at the
    // first variable next time.
    nextVariable_ = frame.next < variables.size() ? std::optional(variables[frame.next].name) : std::nullopt;
    // The k-th position goes into the column firstByteColumn + k, that is Byte(k+1). The writes
    // share one editTable call, and record() then makes them a single undo step.
    model_->editTable([&](RuleTable& t) {
        for (std::size_t k = 0; k < positions.size(); ++k)
            t.setText(row, config_.firstByteColumn + static_cast<int>(k), std::to_string(positions[k]));
        if (!dimGiven) t.setText(row, config_.dimColumn, std::to_string(positions.size()));
    });
    tables().record();
}

} // namespace zz
