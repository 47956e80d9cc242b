#pragma once
// The real echo facility: an unprivileged ICMP datagram socket where the system allows it, a raw ICMP
// socket otherwise. The host must be a dotted IPv4 address; nothing is resolved.
#include "update/echo_facility.h"

#include <cstdint>

namespace zz {

class IcmpEcho final : public EchoFacility {
public:
    EchoResult echo(std::string_view host, std::string_view payload, int timeoutMs) override;

private:
    std::uint16_t sequence_ = 0;
};

} // namespace zz
