// EtherCAT_Slave_Group.xml: read as the group editor and as the variable editor do, checked as the
// editor does on OK, written with the save's own writer, and read again to the same listed groups.
#include "ethercat/group_file.h"
#include "fuzz_input.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = zz::fuzz::asText(data, size);
    const zz::GroupsLoad loaded = zz::parseGroups(input);
    zz::XmlFile parsed;
    zz::loadXmlBuffer(input, parsed);
    (void)zz::groupArraysOf(parsed);
    (void)zz::Controllo_dati(loaded.groups);
    const zz::GroupsLoad again = zz::parseGroups(zz::groupsText(loaded.groups));
    if (again.reading.status != zz::LoadStatus::Loaded || again.reading.rowsBeyondTable) std::abort();
    for (const zz::Direction d : zz::kDirections) {
        const zz::GroupTable& before = loaded.groups.table(d);
        const zz::GroupTable& after = again.groups.table(d);
        const int listed = zz::groupListLength(before);
        for (int i = 0; i < zz::kGroupSlots; ++i)
            if (!(after[i] == (i < listed ? before[i] : zz::GroupRow{}))) std::abort();
    }
    return 0;
}
