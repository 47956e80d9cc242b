/*
 * Reads and writes the settings document: a Conf_Settings root with one group element per setting,
 * each holding a single value element. Reading copies seven values into the state, each with a
 * default, and writing rebuilds the whole document from the state for writeFileAtomically.
 */
#include "workspace/settings.h"

#include "common/atomic_file.h"
#include "common/xml_access.h"

namespace zz {
namespace {

// Group element, value element.
constexpr const char* kRoot = "Conf_Settings";

// Every flag lives under lastinternet, the two table options too; only the exact text "1" turns
// one on, so "true" or "01" reads as off.
bool flag(pugi::xml_node root, const char* name) {
    return childText(root.child("lastinternet"), name, "0") == "1";
}

LoadStatus readFrom(AppState& state, const XmlFile& xml) {
    const pugi::xml_node root = xml.root();
    state.activeProjectName = childText(root.child("lastproj"), "projectname", "");
    state.lastIpAddress = childText(root.child("lastipadd"), "ipaddress", kDefaultIpAddress);
    state.language = childText(root.child("lastlang"), "language", kDefaultLanguage);
    state.enableInternet = flag(root, "enable_internet");
    state.enableUpdate = flag(root, "enable_update");
    state.enableJumpFieldTables = flag(root, "enable_jump_field_tables");
    state.doubleClickAutoSize = flag(root, "Double_Click_Auto_Size");
    return xml.status;
}

} // namespace

LoadStatus readSettings(AppState& state, const std::filesystem::path& file) {
    return readXmlFile(file, [&state](const XmlFile& xml) { return readFrom(state, xml); });
}

LoadStatus readSettingsText(AppState& state, std::string_view bytes) {
    return readXmlBytes(bytes, [&state](const XmlFile& xml) { return readFrom(state, xml); });
}

std::string settingsText(const AppState& state) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child(kRoot);
    addTextElement(root.append_child("lastproj"), "projectname", state.activeProjectName);
    addTextElement(root.append_child("lastipadd"), "ipaddress", state.lastIpAddress);
    addTextElement(root.append_child("lastlang"), "language", state.language);
    pugi::xml_node flags = root.append_child("lastinternet");
    // Writes "1" or "0", the only forms flag reads back, so all four flags survive a write
    // followed by a read.
    auto bit = [](bool on) { return on ? "1" : "0"; };
    addTextElement(flags, "enable_internet", bit(state.enableInternet));
    addTextElement(flags, "enable_update", bit(state.enableUpdate));
    addTextElement(flags, "enable_jump_field_tables", bit(state.enableJumpFieldTables));
    addTextElement(flags, "Double_Click_Auto_Size", bit(state.doubleClickAutoSize));
    return xmlToString(doc);
}

SaveResult writeSettings(const AppState& state, const std::filesystem::path& file) {
    return writeFileAtomically(file, settingsText(state));
}

// The path comes from the workspace folder, so setWorkspace must have run first.
SaveResult Save_Setting(const AppState& state) {
    return writeSettings(state, state.settingsFile());
}

} // namespace zz
