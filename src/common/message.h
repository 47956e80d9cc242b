#pragma once
// A user-visible message as data: catalog entries and literal texts joined with nothing between them,
// for instance "Error row " + "3" + "!! Dimension must be between 1 and 8". Checks return one of these
// for their first failure; the user interface composes the text through the catalog when it shows it.
#include "common/catalog_entry.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zz {

class Message {
  public:
    struct Part {
        std::optional<CatalogEntry> entry; // none for a literal text
        std::string text;
        bool operator==(const Part&) const = default;
    };

    static Message entry(CatalogEntry e) { return Message().then(e); }
    static Message literal(std::string text) { return Message().then(std::move(text)); }
    // The row-level form of the editors: prefix entry ("Error row "), the row number, the check's text.
    static Message row(CatalogEntry prefix, int rowNumber, CatalogEntry entry) {
        return Message().then(prefix).then(std::to_string(rowNumber)).then(entry);
    }

    Message& then(CatalogEntry e) {
        parts_.push_back({e, {}});
        return *this;
    }
    Message& then(std::string text) {
        parts_.push_back({std::nullopt, std::move(text)});
        return *this;
    }

    // A number and the word it counts: the singular entry for exactly one ("1 frame"), the plural entry
    // otherwise ("0 frames", "2 frames"). Every language the configurator ships counts this way.
    Message& count(long long n, CatalogEntry one, CatalogEntry many) {
        return then(std::to_string(n)).then(n == 1 ? one : many);
    }

    // Room for `parts` parts, for messages built in bulk.
    Message& reserve(std::size_t parts) {
        parts_.reserve(parts);
        return *this;
    }

    // Appends every part of another message, so that messages compose from smaller ones.
    Message& then(const Message& other) {
        parts_.insert(parts_.end(), other.parts_.begin(), other.parts_.end());
        return *this;
    }

    const std::vector<Part>& parts() const { return parts_; }
    bool empty() const { return parts_.empty(); }
    bool operator==(const Message&) const = default;

  private:
    std::vector<Part> parts_;
};

// Where a check failed, so that an editor can show the place: which of its lists (its tab; 0 when it
// has one), the row counted from 1 (0: the list as a whole) and the field (a table's column, or the
// checked struct's own field number).
struct FailurePlace {
    int list = 0;
    int row = 0;
    int field = 0;
    bool operator==(const FailurePlace&) const = default;
};

// The first failure of a check: its message, and where it is when the check knows.
class CheckFailure : public Message {
  public:
    CheckFailure(Message message, std::optional<FailurePlace> where = std::nullopt)
        : Message(std::move(message)), place(where) {}
    std::optional<FailurePlace> place;
};

} // namespace zz
