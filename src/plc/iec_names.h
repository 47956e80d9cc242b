#pragma once
// Names the PLC code may use. Identifiers in IEC 61131-3 are letters, digits and single underscores,
// start with a letter, do not end with an underscore, and compare without regard to case; a name must
// not be a keyword, a standard function, block or type, nor a name that C reserves, since ST is often
// compiled through C. Names come from the project (variables, messages, signals): cleaned, then made
// unique within their scope.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace zz {

// `text` as a valid identifier: Latin letters with marks lose them (ä becomes ae, é becomes e), every
// other character outside letters and digits becomes an underscore, runs of underscores become one,
// and underscores at either end go; a name left empty becomes `fallback`, one starting with a digit
// gets `fallback` and an underscore in front.
std::string iecIdentifier(std::string_view text, std::string_view fallback);

// Whether the name (any case) is a keyword or a standard name of IEC 61131-3, or one C reserves.
bool isReservedIecName(std::string_view name);

// Names compared as IEC compares them: without regard to the case of a to z.
struct CaseBlindHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const;
};
struct CaseBlindEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

// The names taken in one scope, and in the scope around it (a block's ports may not take the name of a
// type or block either).
class IecScope {
  public:
    IecScope() = default;
    explicit IecScope(const IecScope* outer) : outer_(outer) {}
    // `wanted` made a valid identifier that no name of the scope (nor a reserved name) already is: on a
    // clash a number is appended (_2, _3, ...). The name is then taken.
    std::string take(std::string_view wanted, std::string_view fallback);
    // `wanted` made a valid identifier and taken, only when it is free as it stands.
    std::optional<std::string> takeIfFree(std::string_view wanted, std::string_view fallback);
    bool taken(std::string_view name) const;

  private:
    const IecScope* outer_ = nullptr;
    std::unordered_set<std::string, CaseBlindHash, CaseBlindEqual> names_;
};

} // namespace zz
