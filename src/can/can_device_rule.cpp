#include "can/can_device_rule.h"

#include "can/can_rules.h"
#include "common/int_text.h"
#include "common/text.h"
#include "common/xml_access.h"

namespace zz {
namespace {

using namespace can_schema;

// A missing attribute reads as the fallback, like any text that is not a number.
std::uint32_t low32(const char* text, std::int32_t fallback) {
    return static_cast<std::uint32_t>(toInt32(text, fallback));
}

// Attributes are read in the order the editors write them, which makes each lookup cheap.
template <class Fill> CanDeviceRule deviceRule(RowAttributes& row, Fill fill) {
    CanDeviceRule r;
    const char* enable = row.find(kEnable);
    r.taken = !enable || sameText(enable, kYes);
    if (!r.taken) return r;
    const char* cobId = row.find(kCobId);
    r.cobId = cobId ? std::string_view(cobId) : std::string_view();
    r.identifier = low32(cobId, 0);
    r.extended = trimView(row.text(kType, "")) == kCanTypeExtended;
    r.dataLength = static_cast<std::uint8_t>(low32(row.find(kDim), kCanFrameBytes));
    fill(row, r);
    for (std::size_t k = 0; k < kCanFrameBytes && k < r.dataLength; ++k)
        r.positions[k] = static_cast<std::uint16_t>(low32(row.find(kBytes[k]), kCanUnusedPosition));
    return r;
}

} // namespace

CanDeviceRule receiveDeviceRule(RowAttributes& row) {
    return deviceRule(row,
                      [](RowAttributes& a, CanDeviceRule& r) { r.timeout = low32(a.find(kTimeOut), 0); });
}

CanDeviceRule sendDeviceRule(RowAttributes& row) {
    return deviceRule(row, [](RowAttributes& a, CanDeviceRule& r) {
        r.onChange = sameText(a.find(kOnChange), kYes);
        r.onCommand = sameText(a.find(kOnCmd), kYes);
        r.onTimer = sameText(a.find(kOnTimer), kYes);
        r.sendPeriod = low32(a.find(kTime), 0);
    });
}

} // namespace zz
