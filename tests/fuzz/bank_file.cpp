// A bank file the user names to the inspector: any size, any bytes. The first byte picks the form:
// 0 the remaining bytes as they are; 1 and 2 the sample project's bank 1 or bank 2 with the remaining
// bytes laid over it from an offset the next three bytes give, so that most inputs are banks that the
// decoders follow deep into their tables and addresses.
#include "fuzz_input.h"
#include "image/bank_inspect.h"
#include "image/compile.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

const zz::CompiledBanks& sampleBanks() {
    static const zz::CompiledBanks banks = [] {
        zz::CompileResult r = zz::compileProject(zz::fuzz::kProjectFolder, '.', zz::fuzz::sampleWith("", ""));
        if (r.failure) std::abort();
        return std::move(r.banks);
    }();
    return banks;
}

std::vector<std::uint8_t> bankBytes(const std::uint8_t* data, std::size_t size) {
    const int form = data[0] % 3;
    if (form == 0 || size < 4) return {data + 1, data + size};
    const std::vector<std::uint8_t>& sample = form == 1 ? sampleBanks().bank1 : sampleBanks().bank2;
    const std::size_t offset =
        (std::size_t{data[1]} << 16 | std::size_t{data[2]} << 8 | data[3]) % sample.size();
    const std::size_t patch = size - 4;
    // Bank 1 keeps its size; bank 2 may grow, as a bank with more names and values would. The copy is
    // allocated at its final size, so that a read past its end is caught.
    const std::size_t length = form == 2 ? std::max(sample.size(), offset + patch) : sample.size();
    std::vector<std::uint8_t> bank;
    bank.reserve(length);
    bank.assign(sample.begin(), sample.end());
    bank.resize(length);
    std::copy_n(data + 4, std::min(patch, length - offset),
                bank.begin() + static_cast<std::ptrdiff_t>(offset));
    return bank;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::vector<std::uint8_t> bytes = bankBytes(data, size);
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
