// The data map of the sample project with one of its five mapped files replaced: the first byte picks
// which (0 CAN receive, 1 CAN send, 2 groups, 3 variables, 4 imported signals), the remaining bytes are
// its content. Every
// finding lists its positions in ascending order, and the report is written for every map.
#include "datamap/data_map.h"

#include "catalog/catalog.h"
#include "fuzz_input.h"

#include <algorithm>
#include <array>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static constexpr std::array<std::string_view, 5> kFiles = {"CAN_Rec_Frames.xml", "CAN_Send_Frames.xml",
                                                               "EtherCAT_Slave_Group.xml",
                                                               "EtherCAT_Slave.xml", "CAN_Signals.xml"};
    static const zz::Catalog catalog = [] {
        zz::Catalog c;
        c.resetToEnglish();
        return c;
    }();
    const std::string_view replaced = kFiles[data[0] % kFiles.size()];
    const std::string_view bytes = zz::fuzz::asText(data + 1, size - 1);
    // Nothing of a file that does not parse reaches the map, which then reads it as empty (the data map
    // tests cover that): such an input would only redraw the rest of the sample.
    zz::XmlFile parsed;
    zz::loadXmlBuffer(bytes, parsed);
    if (parsed.status != zz::LoadStatus::Loaded) return 0;
    const zz::DataMap map =
        zz::analyseProject(zz::fuzz::kProjectFolder, zz::fuzz::sampleWith(replaced, bytes));
    for (const zz::Finding& f : map.findings) {
        if (!std::is_sorted(f.positions.begin(), f.positions.end())) std::abort();
    }
    if (zz::dataMapHtml(map, catalog, "Plant1").empty()) std::abort();
    return 0;
}
