#pragma once
// The latest lines of a list that grows while the replay plays (the frames sent, the events): kept as
// they came, at most a given number, and put into words only when the view shows them, so that a fast
// replay pays for the lines on the screen, not for every line it makes. Additions between two calls of
// show() are one change of the model; the view reads nothing in between.
#include <QAbstractListModel>
#include <cstddef>
#include <deque>
#include <functional>

namespace zz {

// Item has a `timeUs`, which the model gives as Qt::UserRole.
template <class Item> class LatestModel : public QAbstractListModel {
  public:
    LatestModel(std::size_t most, std::function<QString(const Item&)> text, QObject* parent)
        : QAbstractListModel(parent), most_(most), text_(std::move(text)) {}

    void add(Item item) {
        if (!changing_) beginResetModel();
        changing_ = true;
        items_.push_back(std::move(item));
        if (items_.size() > most_) items_.pop_front();
    }
    void clear() {
        if (!changing_) beginResetModel();
        changing_ = true;
        items_.clear();
    }
    // Shows what was added since the last call; false when nothing was.
    bool show() {
        if (!changing_) return false;
        changing_ = false;
        endResetModel();
        return true;
    }
    // The texts anew, after a language switch.
    void retranslate() {
        if (!items_.empty()) Q_EMIT dataChanged(index(0), index(rowCount() - 1), {Qt::DisplayRole});
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(items_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount()) return {};
        const Item& item = items_[static_cast<std::size_t>(index.row())];
        if (role == Qt::DisplayRole) return text_(item);
        if (role == Qt::UserRole) return QVariant::fromValue<qlonglong>(item.timeUs);
        return {};
    }

  private:
    std::size_t most_;
    std::function<QString(const Item&)> text_;
    std::deque<Item> items_;
    bool changing_ = false;
};

} // namespace zz
