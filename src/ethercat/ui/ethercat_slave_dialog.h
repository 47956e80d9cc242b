#pragma once
// The EtherCAT variables editor: a rule editor over a 256-row variable table per direction on two tabs.
// Every change that can shift a variable (Enable, Type, Length, row operations, moves) relabels the
// groups and lays the list out again, so the Position, Start Bit and Group shown and saved are always
// current; an undo brings them back with the cells. OK checks both lists and saves EtherCAT_Slave.xml.
#include "editing/ui/rule_editor.h"
#include "ethercat/groups.h"
#include "ethercat/variables.h"

#include <array>

namespace zz {

class RuleTableModel;

class TFEtherCATSlave : public RuleEditor {
    Q_OBJECT
  public:
    TFEtherCATSlave(AppContext& ctx, QWidget* parent);

  protected:
    std::filesystem::path editedFile() const override;
    std::optional<Message> fillFromFile() override;
    std::optional<CheckFailure> checkShown() const override;
    SaveResult saveShown(const std::filesystem::path& file) const override;
    std::vector<int> listKeys() const override;
    QString deleteRowQuestion(int row) const override;
    // Deleted and inserted rows come enabled.
    bool ticksNewRows(RowChange) const override { return true; }
    void rowsChanged(int table, RowChange change) override;

  private:
    void Btn_MoveClick(bool up);
    // The follow-up of a user edit of one cell: the type rule for a new Type, then labelling and layout
    // for the Enable, Type and Length columns.
    void cellEdited(Direction d, int row, int column, const QString& previous);
    // Group labelling, then layout, of one table.
    void relabelAndLayout(Direction d);

    EtherCATVariables variablesShown() const;
    Direction activeDirection() const;
    RuleTableModel& model(Direction d) const;

    std::array<RuleTableModel*, 2> models_{};
    GroupArrays groups_;
};

} // namespace zz
