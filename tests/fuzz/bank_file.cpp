// A bank file the user names to the inspector: any size, any bytes. The first byte picks the size a
// bank file of each kind would have (0: the bytes as they are, 1: grown or cut to bank 1's 2048 bytes,
// 2: grown to at least bank 2's fixed part), so both decoders see most inputs.
#include "image/bank_inspect.h"
#include "fuzz_input.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::vector<std::uint8_t> bytes(data + 1, data + size);
    switch (data[0] % 3) {
    case 1: bytes.resize(2048); break;
    case 2: if (bytes.size() < 49325) bytes.resize(49325); break;
    default: break;
    }
    const auto view = zz::inspectBank(bytes);
    if (bytes.size() == 2048 && !view) std::abort();
    if (view) {
        if (const auto* bank2 = std::get_if<zz::Bank2View>(&*view)) {
            for (const auto* list : {&bank2->slaveToMaster, &bank2->masterToSlave})
                for (const zz::VariableView& v : *list)
                    if (v.initialValue) (void)zz::describeInitialValue(v.record.dataType, *v.initialValue);
        }
    }
    return 0;
}
