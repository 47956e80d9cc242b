/*
 * Loads XML from disk or memory into an XmlFile marked Loaded, Missing or Damaged, and offers
 * small readers and writers over pugixml nodes. Both loaders clear the document first and again
 * after a parse failure. A damaged file therefore leaves an empty document, and root() gives a
 * null node. Readers return the caller's fallback when a child or attribute is absent. Writers
 * serialise as UTF-8 with two-space indentation, and saving goes through writeFileAtomically.
 */
#include "common/xml_access.h"

#include "common/atomic_file.h"

#include <sstream>

namespace zz {
namespace {
// Whitespace-only text of a leaf element is a value too (an octet typed as a blank must survive).
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;
} // namespace

pugi::xml_node XmlFile::root() const {
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element) return n;
    return {};
}

void loadXmlBuffer(std::string_view bytes, XmlFile& out) {
    out.doc.reset();
    const auto r = out.doc.load_buffer(bytes.data(), bytes.size(), kParseOptions);
    out.status = r ? LoadStatus::Loaded : LoadStatus::Damaged;
    if (!r) out.doc.reset();
}

void loadXml(const std::filesystem::path& path, XmlFile& out) {
    out.doc.reset();
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    // An error_code status never throws. A path whose status cannot be read reads as not existing
    // and is reported Missing.
    if (!std::filesystem::exists(status)) {
        out.status = LoadStatus::Missing;
        return;
    }
    // A directory is reported Damaged rather than being handed to the parser.
    if (std::filesystem::is_directory(status)) {
        out.status = LoadStatus::Damaged;
        return;
    }
    // The parser reads the file into its own buffer: no second copy of a large project file.
    const auto r = out.doc.load_file(path.c_str(), kParseOptions);
    out.status = r ? LoadStatus::Loaded : LoadStatus::Damaged;
    if (!r) out.doc.reset();
}

std::string childText(pugi::xml_node parent, const char* name, std::string_view fallback) {
    const pugi::xml_node child = parent.child(name);
    if (!child) return std::string(fallback);
    // A present but empty element gives an empty string, not the fallback.
    return child.text().get();
}

std::string attrText(pugi::xml_node row, const char* name, std::string_view fallback) {
    const pugi::xml_attribute a = row.attribute(name);
    if (!a) return std::string(fallback);
    return a.value();
}

const char* RowAttributes::findOutOfOrder(const char* name) const {
    const pugi::xml_attribute a = row_.attribute(name);
    // Scans from the first attribute, so names asked out of order are still found.
    return a ? a.value() : nullptr;
}

std::vector<pugi::xml_node> rowsOf(pugi::xml_node section) {
    std::vector<pugi::xml_node> rows;
    for (pugi::xml_node n = section.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element) rows.push_back(n);
    return rows;
}

void addTextElement(pugi::xml_node parent, const char* name, std::string_view text) {
    pugi::xml_node e = parent.append_child(name);
    // Empty text leaves an empty element with no text node.
    if (!text.empty()) e.text().set(std::string(text).c_str());
}

std::string xmlToString(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

SaveResult saveXml(const pugi::xml_document& doc, const std::filesystem::path& path) {
    return writeFileAtomically(path, xmlToString(doc));
}

std::string projectXmlText(pugi::xml_document& doc) {
    // The comment is appended to the caller's document and stays there after the call.
    doc.append_child(pugi::node_comment).set_value(kProjectFileComment);
    return xmlToString(doc);
}

} // namespace zz
