#pragma once
// The checks the communication parameters editor runs before it saves ParGen.xml.
#include "common/message.h"
#include "parameters/par_gen.h"

#include <filesystem>
#include <optional>

namespace zz {

// The fields the checks can fail on, as the field of a failure's place; the row of the place is the
// octet (1 to 4) of an address, 0 for a single value.
enum class ParGenField {
    PrimaryDns,
    SecondaryDns,
    RevisionNumber,
    SlaveName,
    NodeAddress,
    IpAddress,
    SubnetMask,
    Gateway
};

// The first failing check in the editor's order, or nullopt when every value may be saved.
std::optional<CheckFailure> Controllo_dati(const ParGen& values);

// What the editor would report for the file as it is on disk: the damaged-file warning for a file that
// is not well-formed, else the first failing check. A missing file is checked with its defaults.
std::optional<Message> checkParGenFile(const std::filesystem::path& path);

} // namespace zz
