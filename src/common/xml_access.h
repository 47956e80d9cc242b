#pragma once
// The XML access convention of every file the configurator reads and writes: a file is read only when
// it exists; the root is the first top-level element (a declaration, comment or processing instruction
// before it is skipped); values are found by name, each with its own default; rows are the child
// elements of one section, in document order; saving rebuilds the whole document and replaces the file.
#include "common/load_status.h"

#include <filesystem>
#include <functional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace zz {

struct XmlFile {
    pugi::xml_document doc;
    LoadStatus status = LoadStatus::Missing;
    // The first top-level element; empty (null) when the file is missing, damaged or has no element.
    pugi::xml_node root() const;
};

// Loads `path`; a missing file gives Missing, a file that is not well-formed XML gives Damaged.
void loadXml(const std::filesystem::path& path, XmlFile& out);
// The same for bytes already in memory (fuzzing, tests).
void loadXmlBuffer(std::string_view bytes, XmlFile& out);
// How a reader of several project files gets each one parsed: `loadXml` from the disk, or a caller's
// own reading of bytes it holds in memory (fuzzing), so that the same reading code serves both.
using XmlLoader = std::function<void(const std::filesystem::path&, XmlFile&)>;

// A file's reading, `read` over its parsed document, from the disk or from bytes in memory.
template <class Read> auto readXmlFile(const std::filesystem::path& path, Read read) {
    XmlFile file;
    loadXml(path, file);
    return read(file);
}
template <class Read> auto readXmlBytes(std::string_view bytes, Read read) {
    XmlFile file;
    loadXmlBuffer(bytes, file);
    return read(file);
}

// Text of the child element `name` of `parent`, or `fallback` when there is no such element.
std::string childText(pugi::xml_node parent, const char* name, std::string_view fallback);
// Attribute `name` of a row, or `fallback` when the row has no such attribute.
std::string attrText(pugi::xml_node row, const char* name, std::string_view fallback);
// Whether a text ended by a zero byte (null: none) is exactly the literal `wanted`. The comparison
// stops at the first difference, so a shorter text is never read past its end, and is laid out for
// the literal's length: project files hold thousands of names and flags to compare.
template <std::size_t N> bool sameText(const char* text, const char (&wanted)[N]) {
    if (!text) return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (text[i] != wanted[i]) return false;
        if (wanted[i] == '\0') return true;
    }
    return false; // `wanted` holds no zero byte: not a text
}

// The same reading for the many attributes of one row without copying them: asked in the order the
// file holds them, each lookup looks at the next attribute only. The texts live as long as the
// document.
class RowAttributes {
  public:
    explicit RowAttributes(pugi::xml_node row) : row_(row), next_(row.first_attribute()) {}
    // Names are the file format's literals.
    template <std::size_t N> std::string_view text(const char (&name)[N], std::string_view fallback) {
        const char* value = find(name);
        return value ? std::string_view(value) : fallback;
    }
    // The attribute's text ended by a zero byte, or null when the row has no such attribute.
    template <std::size_t N> const char* find(const char (&name)[N]) {
        for (pugi::xml_attribute a = next_;; a = a.next_attribute()) {
            // Past the last attribute the name is empty; a parsed attribute's name never is.
            const char* held = a.name();
            if (*held == '\0') break;
            if (!sameText(held, name)) continue;
            next_ = a.next_attribute();
            return a.value();
        }
        return findOutOfOrder(name);
    }

  private:
    // An attribute asked before one that precedes it in the file, or missing.
    const char* findOutOfOrder(const char* name) const;

    pugi::xml_node row_;
    pugi::xml_attribute next_; // just after the last attribute found
};
// The row elements of a section, in document order, whatever their names.
std::vector<pugi::xml_node> rowsOf(pugi::xml_node section);

// Appends <name>text</name> to `parent`.
void addTextElement(pugi::xml_node parent, const char* name, std::string_view text);

// The comment that follows the root element of every project file.
inline constexpr const char* kProjectFileComment = "SW_VERSION = 1.003";

// The bytes of a project file: the document's root, then the trailing version comment.
std::string projectXmlText(pugi::xml_document& doc);
// Saves a document as it is (the settings file and the update job carry no comment).
SaveResult saveXml(const pugi::xml_document& doc, const std::filesystem::path& path);
// The bytes a save would write, for tests and fuzzing.
std::string xmlToString(const pugi::xml_document& doc);

} // namespace zz
