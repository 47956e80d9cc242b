#pragma once
// The shared body of the two CAN rule editors (receive and send): a rule editor over one 512-row rule
// table, with "Bytes from Variables..." beside the row buttons. Everything that differs between the two
// is in their CanRuleEditorConfig: texts, and the rules' own columns, file and check functions. A
// damaged file or one holding more rows than the table is warned about on opening.
#include "can/can_rules.h"
#include "common/load_status.h"
#include "common/message.h"
#include "editing/frame_bytes.h"
#include "editing/rule_table.h"
#include "editing/ui/rule_editor.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace zz {

class RuleTableModel;
class RuleTableView;
struct ProjectPaths;

// A rule file as the editor opens it.
struct CanTableFile {
    RuleTable table;
    LoadStatus status;
    bool rowsBeyondTable;
};

// What one CAN rule editor dialog declares of itself: its object names, size, texts and file.
struct CanEditorWindow {
    const char* objectName;
    const char* tableName;
    int clientWidth;
    int clientHeight;
    RuleEditor::Texts texts;
    CatalogEntry deleteQuestionEntry; // followed by the row number
    const std::filesystem::path& (ProjectPaths::*file)() const;
};

// The configuration of one CAN rule editor dialog: its window, and its rules' columns and functions.
struct CanRuleEditorConfig {
    CanEditorWindow window;
    ColumnLook numberColumn;
    std::vector<TableColumn> columns; // the rule's fields
    int positionLimit;
    int keyColumn;       // the CobID column: the first blank one ends the list
    int dimColumn;       // the Dimension column
    int firstByteColumn; // Byte1; Byte2 .. Byte8 follow it
    RuleTable (*newTable)();
    CanTableFile (*load)(const std::filesystem::path&);
    std::optional<CheckFailure> (*check)(const RuleTable&);
    SaveResult (*save)(const RuleTable&, const std::filesystem::path&);
};

// A window's configuration with the core functions and columns of one direction's rules.
template <class Rule> CanRuleEditorConfig withRuleFunctions(const CanEditorWindow& window);

// The enabled EtherCAT variables of the editor's direction (receive rules feed Slave to Master, send
// rules read Master to Slave), read afresh from the project each time "Bytes from Variables..." is
// pressed; the variable file it reads, for the message when there are none.
struct VariableSource {
    std::function<std::vector<BlockVariable>()> variables;
    std::function<std::filesystem::path()> file;
};

class CanRulesDialog : public RuleEditor {
    Q_OBJECT
  public:
    CanRulesDialog(AppContext& ctx, QWidget* parent, CanRuleEditorConfig config);
    void Set_Lang() override;

    // Where "Bytes from Variables..." finds its variables; the button shows once there is a source.
    void setVariableSource(VariableSource source);
    // Fills the Byte cells of table row `row` with the positions of the variables from `first` on
    // (frameBytesFromVariables), as many as its Dimension, or up to eight when the Dimension is not
    // 1 to 8, which then takes the number of bytes filled. One undo step. The variable after the last
    // one the frame carries is the one the picking dialog offers next.
    void fillBytesFromVariables(int row, const std::vector<BlockVariable>& variables, std::size_t first,
                                bool reverse);

  protected:
    std::filesystem::path editedFile() const override;
    std::optional<Message> fillFromFile() override;
    std::optional<CheckFailure> checkShown() const override;
    SaveResult saveShown(const std::filesystem::path& file) const override;
    std::vector<int> listKeys() const override { return {config_.keyColumn}; }
    QString deleteRowQuestion(int row) const override;
    // A new row is enabled; a deleted one leaves a blank last row.
    bool ticksNewRows(RowChange change) const override { return change == RowChange::Inserted; }

  private:
    void Btn_BytesFromVariablesClick();

    const CanRuleEditorConfig config_;
    int MAX_Byte; // the byte-position limit: positions run from 0 to MAX_Byte - 1
    RuleTableModel* model_ = nullptr;
    RuleTableView* table_ = nullptr;
    QPushButton* bytesFromVariables_ = nullptr;
    VariableSource variableSource_;
    // The Name of the variable the picking dialog preselects: the one after the last used in this
    // editor, so that consecutive frames are filled with consecutive variables. Found by its Name, as
    // the variables are read afresh each time. None: the first.
    std::optional<std::string> nextVariable_;
};

} // namespace zz
