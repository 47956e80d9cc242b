// Whatever arrives on the echo socket from the network, read as a raw socket and as a datagram socket
// would deliver it: a reply is never longer than what arrived.
#include "update/echo_reply.h"

#include "fuzz_input.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const bool raw : {false, true}) {
        const int echoed = zz::echoedBytes(data, size, raw, 0x1234, 1);
        if (echoed > static_cast<int>(size)) std::abort();
    }
    return 0;
}
