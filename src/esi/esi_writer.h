#pragma once
// The EtherCAT slave description (ESI) file of a project: a fixed description of the converter into
// which the slave's identity and one process-data entry per enabled variable are inserted.
#include "common/load_status.h"
#include "esi/esi_data.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace zz {

// 0 to 9 give "00" and the digit, 10 to 99 "0" and the digits, larger values their plain decimal.
std::string Three_Digits(std::int64_t value);

// Where the outputs' sync manager starts: after the inputs' one at 0x1000 and its three buffers,
// rounded up to a multiple of 4.
std::int64_t outputsStartAddress(std::int64_t inputByteCount);

// The bytes of the file: single-byte text, every line (the last included) ended by CR LF.
std::string composeEsiFile(const EsiData& data);

// Writes the file, replacing any earlier one atomically. The caller shows `data.refusal` instead when
// there is one.
SaveResult Write_ESI_File(const EsiData& data, const std::filesystem::path& file);

} // namespace zz
