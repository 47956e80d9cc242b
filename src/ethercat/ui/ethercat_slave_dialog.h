#pragma once
// The EtherCAT variables editor: a 256-row variable table per direction on two tabs. Every change that
// can shift a variable (Enable, Type, Length, row operations, moves) relabels the groups and lays the
// list out again, so the Position, Start Bit and Group shown and saved are always current; an undo
// brings them back with the cells. OK asks before saving a list cut short by an empty row, checks both
// lists and saves EtherCAT_Slave.xml.
#include "editing/ui/editor_dialog.h"
#include "editing/ui/rule_editor_buttons.h"
#include "ethercat/groups.h"
#include "ethercat/variables.h"

#include <array>
#include <memory>

class QTabWidget;

namespace zz {

class EditorTables;
class RuleTableView;
class TitleArea;
class VariableGridModel;

class TFEtherCATSlave : public EditorDialog {
    Q_OBJECT
  public:
    TFEtherCATSlave(AppContext& ctx, QWidget* parent);
    void Set_Lang() override;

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
    void Btn_MoveClick(bool up);
    // Shows the first problem of the two lists and returns false, or returns true.
    bool Controllo_dati();
    // The follow-up of a user edit of one cell: the type rule for a new Type, then labelling and layout
    // for the Enable, Type and Length columns.
    void cellEdited(Direction d, int row, int column, const QString& previous);
    // Group labelling, then layout, of one table.
    void relabelAndLayout(Direction d);

    EtherCATVariables variablesShown() const;
    Direction activeDirection() const;
    RuleTableView& activeGrid() const;
    VariableGridModel& model(Direction d) const;

    TitleArea* title_;
    QTabWidget* PC_Slave;
    std::array<RuleTableView*, 2> grids_{};
    std::array<VariableGridModel*, 2> models_{};
    GroupArrays groups_;
    EditorTables* tables_ = nullptr;
    std::unique_ptr<RuleEditorButtons> buttons_;
};

} // namespace zz
