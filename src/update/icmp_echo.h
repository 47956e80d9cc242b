#pragma once
// The real echo facility: an unprivileged ICMP datagram socket where the system allows it, a raw ICMP
// socket otherwise. The host must be a dotted IPv4 address; nothing is resolved.
#include "update/echo_facility.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace zz {

class IcmpEcho final : public EchoFacility {
  public:
    // `whileWaiting` runs about every kWaitSliceMs while a reply is awaited; a window processes its
    // events there so that it keeps painting during a silent device's time-outs.
    explicit IcmpEcho(std::function<void()> whileWaiting = {}) : whileWaiting_(std::move(whileWaiting)) {}
    EchoResult echo(std::string_view host, std::string_view payload, int timeoutMs) override;

    static constexpr int kWaitSliceMs = 10;

  private:
    std::function<void()> whileWaiting_;
    std::uint16_t sequence_ = 0;
};

} // namespace zz
