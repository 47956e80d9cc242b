#pragma once
// The two options every rule table follows, kept with the other options in the settings file. The
// tables are given only these, read when a key is pressed or a header clicked, so a change applies at once.
namespace zz {

struct TableOptions {
    // Enter moves to the next cell the user may change.
    bool enableJumpFieldTables = false;
    // A double click on a column's header fits the column to its widest text.
    bool doubleClickAutoSize = false;
};

} // namespace zz
