/*
 * Reads and writes ParGen.xml for the editor. readValues and parGenText both walk the values
 * through forEachParGenValue, so the element order and the three value kinds are handled in one
 * place. Loading goes through readXmlFile or readXmlBytes with fromFile, and saving builds the
 * text and hands it to writeFileAtomically.
 */
#include "parameters/par_gen.h"

#include "common/atomic_file.h"
#include "common/int_text.h"
#include "common/xml_access.h"

#include <type_traits>

namespace zz {
namespace {

using par_gen_schema::kOff;
using par_gen_schema::kOn;

bool bitRateInTable(std::int32_t index) {
    return index >= 0 && index < static_cast<std::int32_t>(kBitRates.size());
}

// CAN_BAUDRATE: text that is not a number means 1000K; a number outside the table means no selection.
std::int32_t readBitRateIndex(std::string_view text) {
    const std::int32_t index = toInt32(text, kDefaultBitRateIndex);
    // "5" stays 5, while "12" becomes kNoBitRateSelected.
    return bitRateInTable(index) ? index : kNoBitRateSelected;
}

// Each element is looked up by name on its own; a missing one keeps the value's default.
ParGen readValues(pugi::xml_node root) {
    ParGen set;
    forEachParGenValue(set, [root](const char* name, auto& value) {
        const pugi::xml_node element = root.child(name);
        if (!element) return;
        const std::string text = element.text().get();
        using Value = std::remove_reference_t<decltype(value)>;
        // CAN_BAUDRATE is the only std::int32_t value, so the middle branch reads just the bit
        // rate; strings are kept exactly as the element holds them.
        if constexpr (std::is_same_v<Value, bool>)
            value = text == kOn;
        else if constexpr (std::is_same_v<Value, std::int32_t>)
            value = readBitRateIndex(text);
        else
            value = text;
    });
    // Forced off after the loop, so a file holding "1" still loads as off.
    set.Eth_Conn_DHCP_WiFi = false;
    return set;
}

LoadedParGen fromFile(const XmlFile& file) {
    LoadedParGen loaded;
    loaded.status = file.status;
    // A Missing or Damaged file yields the ParGen defaults together with its status.
    if (file.status == LoadStatus::Loaded) loaded.values = readValues(file.root());
    return loaded;
}

} // namespace

LoadedParGen loadParGen(const std::filesystem::path& path) {
    return readXmlFile(path, fromFile);
}

LoadedParGen loadParGenBuffer(std::string_view bytes) {
    return readXmlBytes(bytes, fromFile);
}

std::string parGenText(const ParGen& values) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child(par_gen_schema::kRoot);
    forEachParGenValue(values, [&root](const char* name, const auto& value) {
        using Value = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, bool>)
            addTextElement(root, name, value ? kOn : kOff);
        else if constexpr (std::is_same_v<Value, std::int32_t>)
            addTextElement(root, name, std::to_string(bitRateInTable(value) ? value : kNoBitRateSelected));
        else
            addTextElement(root, name, value);
    });
    return projectXmlText(doc);
}

SaveResult saveParGen(const ParGen& values, const std::filesystem::path& path) {
    return writeFileAtomically(path, parGenText(values));
}

} // namespace zz
