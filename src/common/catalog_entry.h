#pragma once
// A catalog entry's number as a type of its own: an entry cannot be passed where a row, a column, a
// width or a count is meant, nor such a number where an entry is meant, so two arguments or two fields
// of a record that differ in kind cannot swap without a compile error.
namespace zz {

class CatalogEntry {
  public:
    constexpr explicit CatalogEntry(int number) : number_(number) {}
    constexpr int number() const { return number_; }
    // The entry `k` places further on, for the runs of consecutive entries a screen walks (the four
    // octets of an address, a dialog's six buttons, the eight frame bytes).
    constexpr CatalogEntry operator+(int k) const { return CatalogEntry(number_ + k); }
    constexpr bool operator==(const CatalogEntry&) const = default;

  private:
    int number_;
};

} // namespace zz
