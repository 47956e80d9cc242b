#pragma once
// The shared body of the two CAN rule editors (receive and send): title area, the 512-row rule table,
// and the buttons OK, Cancel, Delete Row, Insert Row, Copy Row and Paste Row. Everything that differs
// between the two is in their CanRuleEditorConfig: texts, columns and the rules' own file and check
// functions.
//
// Each showing refills the table from the project file (so a cancelled edit never survives); OK asks
// before saving a list cut short by an empty row, checks the rules in use, shows the first failure at its
// cell and stays open, and only when all pass replaces the file and closes. Every edit can be undone. A
// damaged file or one holding more rows than the table is warned about on opening; nothing is written
// before OK, and a failed save keeps the dialog open with the old file in place.
#include "can/can_rules.h"
#include "common/load_status.h"
#include "common/message.h"
#include "editing/ui/editor_dialog.h"
#include "editing/ui/rule_editor_buttons.h"
#include "editing/frame_bytes.h"
#include "editing/rule_table.h"

#include <QStringList>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>


namespace zz {

class EditorTables;
class RuleTableModel;
class RuleTableView;
class TitleArea;
struct ProjectPaths;

struct CanEditorColumn {
    int headerEntry;
    int width;
    int hintEntry; // -1: no hint
};

// A rule file as the editor opens it.
struct CanTableFile {
    RuleTable table;
    LoadStatus status;
    bool rowsBeyondTable;
};

// The configuration of one CAN rule editor dialog: its object names, size, texts and columns, and its
// rules' file and functions.
struct CanRuleEditorConfig {
    const char* objectName;
    const char* tableName;
    int clientWidth;
    int clientHeight;
    int captionEntry;
    int descriptionEntry;
    int firstButtonEntry;     // OK, Cancel, Delete Row, Insert Row, Copy Row, Paste Row
    int firstButtonHintEntry; // in the same order
    int deleteQuestionEntry;  // followed by the row number
    std::vector<CanEditorColumn> columns;
    std::vector<CanAttribute> attributes; // columns 1..: the rule's fields
    int positionLimit;
    int keyColumn;       // the CobID column: the first blank one ends the list
    int dimColumn;       // the Dimension column
    int firstByteColumn; // Byte1; Byte2 .. Byte8 follow it
    const std::filesystem::path& (ProjectPaths::*file)() const;
    RuleTable (*newTable)();
    CanTableFile (*load)(const std::filesystem::path&);
    std::optional<CheckFailure> (*check)(const RuleTable&);
    SaveResult (*save)(const RuleTable&, const std::filesystem::path&);
};

// The core functions of one direction's rules, as the editor needs them.
template <class Rule> CanRuleEditorConfig withRuleFunctions(CanRuleEditorConfig config);

// The enabled EtherCAT variables of the editor's direction (receive rules feed Slave to Master, send
// rules read Master to Slave), read afresh from the project each time "Bytes from Variables..." is
// pressed; the variable file it reads, for the message when there are none.
struct VariableSource {
    std::function<std::vector<BlockVariable>()> variables;
    std::function<std::filesystem::path()> file;
};

class CanRulesDialog : public EditorDialog {
    Q_OBJECT
public:
    CanRulesDialog(AppContext& ctx, QWidget* parent, CanRuleEditorConfig config);
    void Set_Lang() override;
    // The checks of OK over the table's rules in use; shows the first failure. True when all pass.
    bool Controllo_dati();

    // Where "Bytes from Variables..." finds its variables; the button shows once there is a source.
    void setVariableSource(VariableSource source);
    // Fills the Byte cells of table row `row` with the positions of the variables from `first` on
    // (frameBytesFromVariables), as many as its Dimension, or up to eight when the Dimension is not
    // 1 to 8, which then takes the number of bytes filled. One undo step.
    void fillBytesFromVariables(int row, const std::vector<BlockVariable>& variables, std::size_t first, bool reverse);

protected:
    void FormShow() override;
    bool changedSinceShown() const override;
    std::filesystem::path editedFile() const override;

private:
    void Btn_OKClick();
    void Btn_DelRowClick();
    void Btn_InsRowClick();
    void Btn_CopyRowClick();
    void Btn_PasteRowClick();
    void Btn_BytesFromVariablesClick();
    void buildTable();
    std::filesystem::path file() const;

    const CanRuleEditorConfig config_;
    int MAX_Byte; // the byte-position limit: positions run from 0 to MAX_Byte - 1
    QStringList headerTitles_;
    TitleArea* title_ = nullptr;
    RuleTableModel* model_ = nullptr;
    RuleTableView* table_ = nullptr;
    EditorTables* tables_ = nullptr;
    std::unique_ptr<RuleEditorButtons> buttons_;
    QPushButton* bytesFromVariables_ = nullptr;
    VariableSource variableSource_;
};

} // namespace zz
