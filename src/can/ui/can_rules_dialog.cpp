#include "can/ui/can_rules_dialog.h"

#include "can/can_rule_checks.h"
#include "can/can_rule_file.h"
#include "can/can_rule_table.h"
#include "catalog/file_messages.h"
#include "common/ui/title_area.h"
#include "editing/ui/choice_delegate.h"
#include "editing/ui/editor_tables.h"
#include "editing/ui/position_delegate.h"
#include "editing/ui/row_buttons.h"
#include "editing/ui/rule_editor_buttons.h"
#include "editing/ui/rule_table_model.h"
#include "editing/ui/rule_table_view.h"
#include "editing/ui/variable_bytes_dialog.h"
#include "common/int_text.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace zz {

template <class Rule> CanRuleEditorConfig withRuleFunctions(CanRuleEditorConfig config) {
    config.attributes.assign(Rule::kAttributes.begin(), Rule::kAttributes.end());
    config.positionLimit = Rule::kPositionLimit;
    config.keyColumn = Rule::CobId + 1;
    config.dimColumn = Rule::Dim + 1;
    config.firstByteColumn = Rule::Byte1 + 1;
    config.newTable = newCanRuleTable<Rule>;
    config.load = [](const std::filesystem::path& path) {
        const auto list = loadCanRules<Rule>(path);
        return CanTableFile{canRuleTable(list.rules), list.status, list.rowsBeyondTable()};
    };
    config.check = [](const RuleTable& table) { return checkCanRules(canRulesOf<Rule>(table)); };
    config.save = [](const RuleTable& table, const std::filesystem::path& path) {
        return saveCanRules(canRulesOf<Rule>(table), path);
    };
    return config;
}

template CanRuleEditorConfig withRuleFunctions<CanReceiveRule>(CanRuleEditorConfig);
template CanRuleEditorConfig withRuleFunctions<CanSendRule>(CanRuleEditorConfig);

CanRulesDialog::CanRulesDialog(AppContext& ctx, QWidget* parent, CanRuleEditorConfig config)
    : EditorDialog(ctx, parent), config_(std::move(config)), MAX_Byte(config_.positionLimit) {
    setObjectName(config_.objectName);
    setModal(true);
    resize(config_.clientWidth, config_.clientHeight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    title_ = new TitleArea(this);
    layout->addWidget(title_);
    buildTable();
    layout->addWidget(table_, 1);
    tables_ = new EditorTables(this, ctx_, {table_}, nullptr);

    auto* panel = new QWidget(this);
    panel->setObjectName("P_Button");
    auto* row = new QHBoxLayout(panel);
    buttons_ = std::make_unique<RuleEditorButtons>(panel, row);
    layout->addWidget(panel);
    connect(buttons_->Btn_OK, &QPushButton::clicked, this, &CanRulesDialog::Btn_OKClick);
    connect(buttons_->Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons_->Btn_DelRow, &QPushButton::clicked, this, &CanRulesDialog::Btn_DelRowClick);
    connect(buttons_->Btn_InsRow, &QPushButton::clicked, this, &CanRulesDialog::Btn_InsRowClick);
    connect(buttons_->Btn_CopyRow, &QPushButton::clicked, this, &CanRulesDialog::Btn_CopyRowClick);
    connect(buttons_->Btn_PasteRow, &QPushButton::clicked, this, &CanRulesDialog::Btn_PasteRowClick);
    bytesFromVariables_ = buttons_->addExtra("Btn_BytesFromVariables");
    bytesFromVariables_->hide();
    connect(bytesFromVariables_, &QPushButton::clicked, this, &CanRulesDialog::Btn_BytesFromVariablesClick);
}

void CanRulesDialog::buildTable() {
    model_ = new RuleTableModel(config_.newTable(), this);
    table_ = new RuleTableView(ctx_.state, this);
    table_->setObjectName(config_.tableName);
    table_->setRuleModel(model_);
    auto* types = new ChoiceDelegate({kCanTypeStandard, kCanTypeExtended}, this);
    auto* positions = new PositionDelegate(MAX_Byte, this);
    for (std::size_t f = 0; f < config_.attributes.size(); ++f) {
        const int column = static_cast<int>(f) + 1;
        if (config_.attributes[f].cell == CanCell::FrameType) table_->setItemDelegateForColumn(column, types);
        if (config_.attributes[f].cell == CanCell::BytePosition)
            table_->setItemDelegateForColumn(column, positions);
    }
    for (std::size_t c = 0; c < config_.columns.size(); ++c)
        table_->setDesignWidth(static_cast<int>(c), config_.columns[c].width);
}

void CanRulesDialog::Set_Lang() {
    setWindowTitle(ctx_.tr(config_.captionEntry));
    title_->description()->setText(ctx_.tr(config_.descriptionEntry));
    buttons_->applyTexts(ctx_, config_.firstButtonEntry, config_.firstButtonHintEntry);
    headerTitles_.clear();
    for (const auto& c : config_.columns) headerTitles_ << ctx_.tr(c.headerEntry);
    model_->setHeaderTitles(headerTitles_);
    QStringList hints;
    for (const auto& c : config_.columns)
        hints << (c.hintEntry < 0 ? QString() : ctx_.tr(c.hintEntry));
    model_->setHeaderHints(hints);
    bytesFromVariables_->setText(ctx_.tr(kEntryBytesFromVariablesButton));
    bytesFromVariables_->setToolTip(ctx_.tr(kEntryBytesFromVariablesHint));
}

std::filesystem::path CanRulesDialog::file() const { return (ctx_.state.paths.*config_.file)(); }

void CanRulesDialog::FormShow() {
    const std::filesystem::path path = file();
    CanTableFile loaded = config_.load(path);
    model_->setTable(std::move(loaded.table)); // a new table: the copied flag starts cleared
    model_->setHeaderTitles(headerTitles_);    // a new, empty header row; the model keeps the hints
    table_->setCurrentCell({1, 1});
    table_->setFocus();
    tables_->startShowing();
    if (loaded.status == LoadStatus::Damaged)
        ctx_.prompter.warning(ctx_.compose(damagedFileMessage(path)));
    else if (loaded.rowsBeyondTable)
        ctx_.prompter.warning(ctx_.compose(rowsBeyondTableMessage(path)));
}

bool CanRulesDialog::changedSinceShown() const { return tables_->changedSinceShown(); }

std::filesystem::path CanRulesDialog::editedFile() const { return file(); }

bool CanRulesDialog::Controllo_dati() {
    table_->finishEditing();
    if (const auto failure = config_.check(model_->table())) {
        tables_->showFailure(ctx_, *failure);
        return false;
    }
    return true;
}

void CanRulesDialog::Btn_OKClick() {
    table_->finishEditing();
    if (!tables_->confirmListCuts(ctx_, {config_.keyColumn})) return;
    if (!Controllo_dati() || !mayOverwriteFile()) return;
    const std::filesystem::path path = file();
    const SaveResult saved = config_.save(model_->table(), path);
    if (!saved.ok) {
        ctx_.prompter.error(ctx_.compose(fileNotWrittenMessage(path, saved)));
        return;
    }
    accept();
}

void CanRulesDialog::Btn_DelRowClick() {
    if (deleteRowAsking(ctx_, *table_, config_.deleteQuestionEntry, false)) tables_->record();
}

void CanRulesDialog::Btn_InsRowClick() {
    insertRowAt(*table_, true);
    tables_->record();
}

void CanRulesDialog::Btn_CopyRowClick() { copyRowOf(ctx_, *table_); }

void CanRulesDialog::Btn_PasteRowClick() {
    if (pasteRowAsking(ctx_, *table_)) tables_->record();
}

void CanRulesDialog::setVariableSource(VariableSource source) {
    variableSource_ = std::move(source);
    bytesFromVariables_->setVisible(static_cast<bool>(variableSource_.variables));
}

void CanRulesDialog::Btn_BytesFromVariablesClick() {
    if (!variableSource_.variables) return;
    table_->finishEditing();
    const int row = table_->currentTableRow();
    const std::vector<BlockVariable> variables = variableSource_.variables();
    if (variables.empty()) {
        ctx_.prompter.warning(ctx_.tr(kEntryBytesFromVariablesNone) + qs(variableSource_.file().string()));
        return;
    }
    VariableBytesDialog picker(ctx_, variables, this);
    if (picker.exec() != QDialog::Accepted) return;
    const VariableBytesChoice choice = picker.choice();
    fillBytesFromVariables(row, variables, choice.first, choice.reverse);
}

void CanRulesDialog::fillBytesFromVariables(int row, const std::vector<BlockVariable>& variables, std::size_t first,
                                            bool reverse) {
    const std::int32_t dim = toInt32(model_->table().text(row, config_.dimColumn), -1);
    const bool dimGiven = dim >= 1 && dim <= kCanFrameBytes;
    const std::vector<std::int64_t> positions =
        frameBytesFromVariables(variables, first, dimGiven ? dim : kCanFrameBytes, reverse);
    if (positions.empty()) return;
    model_->editTable([&](RuleTable& t) {
        for (std::size_t k = 0; k < positions.size(); ++k)
            t.setText(row, config_.firstByteColumn + static_cast<int>(k), std::to_string(positions[k]));
        if (!dimGiven) t.setText(row, config_.dimColumn, std::to_string(positions.size()));
    });
    tables_->record();
}

} // namespace zz
