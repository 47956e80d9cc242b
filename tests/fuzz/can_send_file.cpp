// CAN_Send_Frames.xml through its reader, its editor's checks and its writer.
#include "can_rule_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return zz::fuzz::fuzzCanRuleFile<zz::CanSendRule>(data, size);
}
