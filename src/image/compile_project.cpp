#include "image/compile_project.h"

namespace zz {

// Not built yet: the bank files are not written.
std::optional<Message> compileProjectToBankFiles(const std::filesystem::path&) { return std::nullopt; }

} // namespace zz
