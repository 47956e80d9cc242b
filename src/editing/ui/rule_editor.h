#pragma once
// The base of the table editors (CAN receive and send rules, EtherCAT groups and variables): the title
// area, the tables (one, or one per direction on two tabs), the buttons under them and what they do, and
// the life of one showing. Each editor declares its tables (models and columns), its file and its check;
// everything else is written here once, so that every editor's tables and buttons behave alike. A
// table's cell editors follow its columns' kinds; a click on a row number selects that row (the view's).
//
// Every row button (Delete, Insert, Copy and Paste Row, and each button an editor adds beside them)
// commits the cell being edited first, here and only here, and acts on the shown table's current row; a
// change is one undo step, recorded after the editor's own follow-up. Each showing refills the tables
// from the file (so a cancelled edit never survives) and warns when the file could not be read whole.
// OK commits the cell, asks before saving a list cut short by an empty row, checks, shows the first
// failure at its cell and stays open; only when all passes does it replace the file and close.
#include "common/load_status.h"
#include "common/message.h"
#include "editing/table_columns.h"
#include "editing/ui/editor_dialog.h"
#include "editing/ui/rule_editor_buttons.h"

#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QTabWidget;

namespace zz {

class EditorTables;
class RuleTableModel;
class RuleTableView;
class TitleArea;

class RuleEditor : public EditorDialog {
    Q_OBJECT
  public:
    // The texts of the title area, the buttons, the tabs and the columns, in the chosen language.
    void Set_Lang() override;
    // The check of OK over the tables as shown, after committing the cell being edited; shows the
    // first failure at its place. True when all passes.
    bool Controllo_dati();

    // The window's texts; the six buttons' captions and hints are consecutive entries, OK first.
    struct Texts {
        CatalogEntry caption;
        CatalogEntry description;
        CatalogEntry firstButton;
        CatalogEntry firstButtonHint;
    };

  protected:
    // What a row operation did, for the editor's follow-up.
    enum class RowChange { Deleted, Inserted, Pasted };

    RuleEditor(AppContext& ctx, QWidget* parent, Texts texts);

    // What a table's cells are edited with beyond typed text, by their column's kind: the choices of
    // its Choice columns, the limit of its BytePosition columns (positions 0 to limit - 1), and whether
    // its CheckBox columns draw the box in the middle of the cell.
    struct CellEditors {
        QStringList choices;
        int positionLimit = 0;
        bool centredCheckBoxes = false;
    };
    // One table as its editor declares it: the view's object name, the model (the editor's), the
    // row-number column and the data columns (both outlive the editor), and its cell editors.
    struct TableDeclaration {
        const char* objectName;
        RuleTableModel* model;
        ColumnLook number;
        std::span<const TableColumn> columns;
        CellEditors cells;
    };

    // The editor's one table, between the title area and the buttons.
    RuleTableView* placeTable(const TableDeclaration& table);
    // One table per direction, Slave to Master first, each on its tab of the tab widget `tabsName`
    // (titled by `tabTitles`), between the title area and the buttons.
    void placeDirectionTables(const char* tabsName, const std::array<TableDeclaration, 2>& tables,
                              std::array<CatalogEntry, 2> tabTitles);

    EditorTables& tables() const { return *tables_; }
    // Adds a button of the editor's own after the row buttons (Move Up, Bytes from Variables...); like
    // them, it commits the cell being edited before `action` runs.
    QPushButton* addRowButton(const char* objectName, std::function<void()> action);

    // Fills the tables from the editor's file; returns the warning to show about it, if any.
    virtual std::optional<Message> fillFromFile() = 0;
    virtual std::optional<CheckFailure> checkShown() const = 0;
    virtual SaveResult saveShown(const std::filesystem::path& file) const = 0;
    // The key column of each table: its first blank key cell ends its list.
    virtual std::vector<int> listKeys() const = 0;
    // The Yes/No question before deleting table row `row`.
    virtual QString deleteRowQuestion(int row) const = 0;
    // The tick flag Delete Row and Insert Row pass for the new blank row.
    virtual bool ticksNewRows(RowChange change) const = 0;
    // The editor's follow-up of a row operation on table `table`, before the change is recorded.
    virtual void rowsChanged(int /*table*/, RowChange /*change*/) {}

    void FormShow() override;
    bool changedSinceShown() const override;

  private:
    RuleTableView* makeView(const TableDeclaration& table, QWidget* parent);
    // Puts `area` (the one table, or the tab widget holding one table per tab) under the title area and
    // the buttons under it. Table i of `views` is on tab i of `tabs`, or `tabs` is null.
    void placeTables(QWidget* area, std::vector<RuleTableView*> views, QTabWidget* tabs);
    // Connects a row button: the cell being edited is committed, then `action` runs.
    void onRowButton(QPushButton* button, std::function<void()> action);
    void Btn_OKClick();
    void Btn_DelRowClick();
    void Btn_InsRowClick();
    void Btn_CopyRowClick();
    void Btn_PasteRowClick();
    void finishEditing() const;

    const Texts texts_;
    TitleArea* title_;
    QWidget* buttonPanel_;
    std::unique_ptr<RuleEditorButtons> buttons_;
    EditorTables* tables_ = nullptr;
    // The tables as declared, by table; the tab widget and its titles when there are two.
    std::vector<TableDeclaration> declared_;
    QTabWidget* tabs_ = nullptr;
    std::vector<CatalogEntry> tabTitles_;
};

} // namespace zz
