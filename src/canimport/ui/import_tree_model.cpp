/*
 * Presents a CAN database to the import dialog as a two-level tree: one row per message, with its
 * signals as child rows, and the columns named in kColumnTitles. The internal id of an index tells
 * the levels apart: 0 for a message row, and the message's place plus one for a signal row. The
 * model keeps one optional direction per message (the ticks), a preview plan of every message and
 * the plan of the ticked ones; shown() takes the plan's entry when the message has one, else the
 * preview's. Ticks go through setData and pick, which emit pickChanged for the owner to plan again
 * and hand the result back through showPlan.
 */
#include "canimport/ui/import_tree_model.h"

#include "canimport/import_text.h"
#include "catalog/catalog.h"
#include "catalog/entries.h"
#include "common/ui/qt_text.h"

#include <QBrush>
#include <QColor>

namespace zz {
namespace {

// A message row has no parent; a signal row's internal id is its message's place plus one.
constexpr quintptr kMessageRow = 0;

// One title per column, in column order; headerData indexes it by section.
constexpr CatalogEntry kColumnTitles[] = {
    kEntryImportColumnName,       kEntryImportColumnReceive,  kEntryImportColumnSend,
    kEntryImportColumnIdentifier, kEntryImportColumnLength,   kEntryImportColumnCycle,
    kEntryImportColumnCarried,    kEntryImportColumnVariable, kEntryImportColumnWhy};
static_assert(std::size(kColumnTitles) == ImportTreeModel::ColumnCount);

// Exact in green, decoded in amber: the colours of "fine" and "the PLC must still unpack it".
QColor carriageColour(SignalCarriage c) {
    switch (c) {
    case SignalCarriage::Exact:
        return QColor(0xd4, 0xf0, 0xd4);
    case SignalCarriage::Decoded:
        return QColor(0xfc, 0xe8, 0xb2);
    default:
        return {};
    }
}

// Anything other than exact or decoded, None included, shows the not-carried text.
CatalogEntry carriageEntry(SignalCarriage c) {
    return c == SignalCarriage::Exact     ? kEntryImportExact
           : c == SignalCarriage::Decoded ? kEntryImportDecoded
                                          : kEntryImportNotCarried;
}

} // namespace

ImportTreeModel::ImportTreeModel(const Catalog& catalog, QObject* parent)
    : QAbstractItemModel(parent), catalog_(catalog) {}

void ImportTreeModel::reset(const CanDatabase* db, std::vector<std::optional<CanImportDirection>> picked,
                            CanImportPlan preview) {
    beginResetModel();
    db_ = db;
    picked_ = std::move(picked);
    preview_ = std::move(preview);
    // The previous plan is dropped, since its places belong to the old ticks.
    plan_ = {};
    // With no database every map is empty and the tree has no rows.
    const std::size_t n = db_ ? db_->messages.size() : 0;
    previewAt_.assign(n, -1);
    planAt_.assign(n, -1);
    // The preview takes every message, in the database's order.
    for (std::size_t i = 0; i < n && i < preview_.messages.size(); ++i)
        previewAt_[i] = static_cast<int>(i);
    endResetModel();
}

void ImportTreeModel::showPlan(CanImportPlan plan) {
    // Any text of any row may change (rule rows and variable names follow from every checked message),
    // while no row comes or goes: one layout change, not a change per message that the tree would look
    // up row by row.
    Q_EMIT layoutAboutToBeChanged();
    plan_ = std::move(plan);
    // planAt_ is sized by the ticks, and -1 marks a message with no place in the plan.
    planAt_.assign(picked_.size(), -1);
    // The plan holds the checked messages in the database's order.
    int next = 0;
    for (std::size_t i = 0; i < picked_.size() && next < static_cast<int>(plan_.messages.size()); ++i)
        if (picked_[i]) planAt_[i] = next++;
    Q_EMIT layoutChanged();
}

void ImportTreeModel::pick(int place, std::optional<CanImportDirection> direction) {
    // Out-of-range places and an unchanged direction are ignored, so neither pickChanged nor a
    // replan follows.
    if (place < 0 || place >= static_cast<int>(picked_.size()) ||
        picked_[static_cast<std::size_t>(place)] == direction)
        return;
    picked_[static_cast<std::size_t>(place)] = direction;
    // Only the check boxes change here: the range runs from the Receive to the Send column of that
    // message row.
    Q_EMIT dataChanged(index(place, Receive), index(place, Send), {Qt::CheckStateRole});
    Q_EMIT pickChanged();
}

void ImportTreeModel::setPicked(std::vector<std::optional<CanImportDirection>> picked) {
    // A list of another length, or an equal one, is ignored.
    if (picked.size() != picked_.size() || picked == picked_) return;
    Q_EMIT layoutAboutToBeChanged();
    picked_ = std::move(picked);
    Q_EMIT layoutChanged();
    Q_EMIT pickChanged();
}

void ImportTreeModel::retranslate() {
    // Column titles first, then every row text, since a change of language alters all of them.
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    // Every text of every row, as after a new plan.
    Q_EMIT layoutAboutToBeChanged();
    Q_EMIT layoutChanged();
}

const PlannedMessage* ImportTreeModel::shown(int place) const {
    const auto i = static_cast<std::size_t>(place);
    // The plan wins over the preview, so ticked messages show their real rule and variables; the
    // result is null when neither plan has an entry.
    if (i < planAt_.size() && planAt_[i] >= 0) return &plan_.messages[static_cast<std::size_t>(planAt_[i])];
    if (i < previewAt_.size() && previewAt_[i] >= 0)
        return &preview_.messages[static_cast<std::size_t>(previewAt_[i])];
    return nullptr;
}

QModelIndex ImportTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (!hasIndex(row, column, parent)) return {};
    // A signal's index carries its parent's row plus one, e.g. signal 2 of message 5 gets internal
    // id 6, and parent() subtracts the one again.
    return createIndex(row, column, parent.isValid() ? static_cast<quintptr>(parent.row()) + 1 : kMessageRow);
}

QModelIndex ImportTreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == kMessageRow) return {};
    return createIndex(static_cast<int>(child.internalId() - 1), 0, kMessageRow);
}

int ImportTreeModel::rowCount(const QModelIndex& parent) const {
    if (!db_) return 0;
    if (!parent.isValid()) return static_cast<int>(db_->messages.size());
    // Only column 0 of a message row has children; signal rows and the other columns have none.
    if (parent.internalId() != kMessageRow || parent.column() != 0) return 0;
    return static_cast<int>(db_->messages[static_cast<std::size_t>(parent.row())].signals.size());
}

int ImportTreeModel::columnCount(const QModelIndex&) const {
    return ColumnCount;
}

QVariant ImportTreeModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return qs(catalog_.text(kColumnTitles[section]));
}

Qt::ItemFlags ImportTreeModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only the Receive and Send cells of message rows can be ticked; signal rows are never
    // checkable.
    if (index.internalId() == kMessageRow && (index.column() == Receive || index.column() == Send))
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant ImportTreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !db_) return {};
    if (index.internalId() == kMessageRow) return messageData(index.row(), index.column(), role);
    return signalData(static_cast<int>(index.internalId() - 1), index.row(), index.column(), role);
}

bool ImportTreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.internalId() != kMessageRow || role != Qt::CheckStateRole) return false;
    if (index.column() != Receive && index.column() != Send) return false;
    const CanImportDirection d =
        index.column() == Receive ? CanImportDirection::Receive : CanImportDirection::Send;
    const bool on = value.value<Qt::CheckState>() == Qt::Checked;
    // Unticking the direction that is not ticked changes nothing yet still reports success, e.g.
    // with Send ticked, unticking Receive leaves Send.
    const auto& now = picked_[static_cast<std::size_t>(index.row())];
    // Ticking one direction moves the message there; unticking the ticked one leaves it out.
    if (on)
        pick(index.row(), d);
    else if (now == d)
        pick(index.row(), std::nullopt);
    return true;
}

QVariant ImportTreeModel::messageData(int place, int column, int role) const {
    const CanMessage& m = db_->messages[static_cast<std::size_t>(place)];
    const PlannedMessage* p = shown(place);
    const auto& pick = picked_[static_cast<std::size_t>(place)];
    if (role == Qt::CheckStateRole && (column == Receive || column == Send)) {
        const CanImportDirection d =
            column == Receive ? CanImportDirection::Receive : CanImportDirection::Send;
        // Each of the two cells is ticked only when the pick equals its direction, so at most one
        // of them is ticked per message.
        return pick == d ? Qt::Checked : Qt::Unchecked;
    }
    if (role == Qt::ToolTipRole) {
        if (column == Receive || column == Send) return qs(catalog_.text(kEntryImportFlip));
        if (column == Name && !m.comment.empty()) return qs(m.comment);
        // The other columns show the plan's reason when there is one, e.g. why a message is left
        // out.
        if (p && !p->reason.empty()) return qs(catalog_.compose(p->reason));
        return {};
    }
    // A message the shown plan leaves out is drawn in dark red.
    if (role == Qt::ForegroundRole && p && !p->imported) return QBrush(Qt::darkRed);
    if (role != Qt::DisplayRole) return {};
    switch (column) {
    case Name:
        return qs(m.name);
    case Identifier:
        // The identifier is shown as extended when either the database or the plan marks it so.
        return qs(canIdShown(m.id, m.extended || (p && p->extended)));
    case Length:
        return m.length;
    case Cycle:
        // A message without a cycle time leaves the cell empty.
        return m.cycleTimeMs ? QVariant(static_cast<qlonglong>(*m.cycleTimeMs)) : QVariant();
    case Carried:
        return p && !p->imported ? qs(catalog_.text(kEntryImportNotImported)) : QVariant();
    case Variable:
        // Rule names appear only for ticked, imported messages; the plan's 0-based row is shown
        // 1-based.
        if (!p || !p->imported || !pick) return {};
        return qs(catalog_.compose(importRuleName(p->direction, p->ruleRow + 1)));
    case Why:
        return p ? qs(catalog_.compose(p->reason)) : QVariant();
    default:
        return {};
    }
}

QVariant ImportTreeModel::signalData(int place, int signal, int column, int role) const {
    const CanMessage& m = db_->messages[static_cast<std::size_t>(place)];
    const CanSignal& s = m.signals[static_cast<std::size_t>(signal)];
    const PlannedMessage* p = shown(place);
    // The signal's planned entry is used when the shown plan has one at the same place; without
    // one the signal counts as not carried.
    const PlannedSignal* ps = p && static_cast<std::size_t>(signal) < p->signals.size()
                                  ? &p->signals[static_cast<std::size_t>(signal)]
                                  : nullptr;
    const SignalCarriage carried = ps ? ps->carried : SignalCarriage::None;
    switch (role) {
    case Qt::BackgroundRole:
        // Carriage colours only the Name and Carried cells; the invalid colour returned for
        // not-carried signals gives no background.
        if (column == Carried || column == Name) {
            const QColor c = carriageColour(carried);
            if (c.isValid()) return QBrush(c);
        }
        return {};
    case Qt::ForegroundRole:
        return carried == SignalCarriage::None ? QBrush(Qt::gray) : QVariant();
    case Qt::ToolTipRole:
        if (column == Name && !s.comment.empty()) return qs(s.comment);
        return ps ? qs(catalog_.compose(ps->reason)) : QVariant();
    case Qt::DisplayRole:
        break;
    default:
        return {};
    }
    switch (column) {
    case Name:
        return qs(s.name);
    case Identifier:
        // On a signal row the Identifier column shows the start bit and the Length column the bit
        // count, singular or plural.
        return qs(catalog_.compose(Message::entry(kEntryImportBit).then(std::to_string(s.startBit))));
    case Length:
        return qs(catalog_.compose(Message().count(s.bitLength, kEntryImportBit1, kEntryImportBits)));
    case Carried:
        return qs(catalog_.text(carriageEntry(carried)));
    case Variable: {
        // A variable shows only when the signal has one and its message is ticked, as the
        // variable's name followed by its type.
        if (!ps || ps->variable < 0 || !picked_[static_cast<std::size_t>(place)]) return {};
        const PlannedVariable& v = p->variables[static_cast<std::size_t>(ps->variable)];
        return qs(v.row.name + " (" + v.row.type + ")");
    }
    case Why:
        return ps ? qs(catalog_.compose(ps->reason)) : QVariant();
    default:
        return {};
    }
}

} // namespace zz
