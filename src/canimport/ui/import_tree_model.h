#pragma once
// The import dialog's tree: the messages of a CAN database, each with a Receive and a Send check box,
// and under each its signals with how the plan carries them (exact, decoded, not carried, and why).
// Rows are made only when the view asks for them, so a file of thousands of messages opens at once.
#include "canimport/import_plan.h"

#include <QAbstractItemModel>
#include <optional>
#include <vector>

namespace zz {

class Catalog;

class ImportTreeModel : public QAbstractItemModel {
    Q_OBJECT
  public:
    enum Column { Name, Receive, Send, Identifier, Length, Cycle, Carried, Variable, Why, ColumnCount };

    explicit ImportTreeModel(const Catalog& catalog, QObject* parent = nullptr);

    // A new database (null: none) and the direction each message is checked in; `preview` is the plan
    // with every message taken in the direction the dialog would propose, for messages left unchecked.
    void reset(const CanDatabase* db, std::vector<std::optional<CanImportDirection>> picked,
               CanImportPlan preview);
    // The plan of the checked messages, shown for them; the preview stays for the others.
    void showPlan(CanImportPlan plan);
    const std::vector<std::optional<CanImportDirection>>& picked() const { return picked_; }
    // Checks every message at once (one change for the view, one pickChanged).
    void setPicked(std::vector<std::optional<CanImportDirection>> picked);
    const CanImportPlan& plan() const { return plan_; }
    // Checks `place` in `direction` (none: unchecked) as a click on its box does.
    void pick(int place, std::optional<CanImportDirection> direction);
    // Re-reads every text after a language switch.
    void retranslate();

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  Q_SIGNALS:
    // The user checked or unchecked a message, or changed its direction.
    void pickChanged();

  private:
    // The plan entry shown for a message: the checked plan's when it is checked, else the preview's.
    const PlannedMessage* shown(int place) const;
    QVariant messageData(int place, int column, int role) const;
    QVariant signalData(int place, int signal, int column, int role) const;

    const Catalog& catalog_;
    const CanDatabase* db_ = nullptr;
    std::vector<std::optional<CanImportDirection>> picked_;
    CanImportPlan preview_;
    CanImportPlan plan_;
    std::vector<int> previewAt_; // plan message index of each database message, -1 when absent
    std::vector<int> planAt_;
};

} // namespace zz
