#pragma once
// What every target shares: the fuzzed bytes as text, and the sample project held in memory, so that
// no input costs a file system call.
#include "common/atomic_file.h"
#include "common/xml_access.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zz::fuzz {

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A project file of the Plant1 sample, read once; null when the sample has no such file (it has no
// signals file).
inline const std::string* sampleBytes(const std::string& name) {
    static std::map<std::string, std::optional<std::string>> files;
    auto [at, added] = files.try_emplace(name);
    if (added) {
        const std::filesystem::path path = std::filesystem::path(ZZ_EXAMPLES_DIR) / "Plant1" / name;
        if (std::string bytes; std::filesystem::exists(path)) {
            if (!readWholeFile(path, bytes)) std::abort();
            at->second = std::move(bytes);
        }
    }
    return at->second ? &*at->second : nullptr;
}

// A project file the sample has.
inline const std::string& sampleFile(const std::string& name) {
    const std::string* bytes = sampleBytes(name);
    if (!bytes) std::abort();
    return *bytes;
}

// The folder the in-memory project pretends to be; nothing is ever read from it.
inline const std::filesystem::path kProjectFolder = "Plant1";

// Reads a project's files as the sample's, each parsed from its bytes as the disk would give them,
// except the one named `replaced`, which holds `bytes`.
inline XmlLoader sampleWith(std::string_view replaced, std::string_view bytes) {
    return [replaced, bytes](const std::filesystem::path& path, XmlFile& out) {
        const std::string name = path.filename().string();
        if (name == replaced) {
            loadXmlBuffer(bytes, out);
        } else if (const std::string* sample = sampleBytes(name)) {
            loadXmlBuffer(*sample, out);
        } else {
            out.doc.reset();
            out.status = LoadStatus::Missing;
        }
    };
}

} // namespace zz::fuzz
