#pragma once
// What every target shares: the fuzzed bytes as text, and the sample project held in memory, so that
// no input costs a file system call.
#include "common/atomic_file.h"
#include "common/xml_access.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace zz::fuzz {

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A project file of the Plant1 sample, read once.
inline const std::string& sampleFile(const std::string& name) {
    static std::map<std::string, std::string> files;
    auto [at, added] = files.try_emplace(name);
    if (added && !readWholeFile(std::filesystem::path(ZZ_EXAMPLES_DIR) / "Plant1" / name, at->second)) std::abort();
    return at->second;
}

// The same file parsed, once: readers only read it, so every input can share the parse.
inline const XmlFile& sampleParsed(const std::string& name) {
    static std::map<std::string, XmlFile> files;
    auto [at, added] = files.try_emplace(name);
    // A file the sample lacks (it has no signals file) reads as missing, as it would from the disk.
    if (added && std::filesystem::exists(std::filesystem::path(ZZ_EXAMPLES_DIR) / "Plant1" / name))
        loadXmlBuffer(sampleFile(name), at->second);
    return at->second;
}

// The folder the in-memory project pretends to be; nothing is ever read from it.
inline const std::filesystem::path kProjectFolder = "Plant1";

// Reads a project's files as the sample's, except the one named `replaced`, which `read` fills.
template <class Read> XmlLoader sampleWithReader(std::string_view replaced, Read read) {
    return [replaced, read](const std::filesystem::path& path, XmlFile& out) {
        const std::string name = path.filename().string();
        if (name == replaced)
            read(out);
        else
            shareXml(sampleParsed(name), out);
    };
}

// The sample with the file named `replaced` holding `bytes`.
inline XmlLoader sampleWith(std::string_view replaced, std::string_view bytes) {
    return sampleWithReader(replaced, [bytes](XmlFile& out) { loadXmlBuffer(bytes, out); });
}

// The sample with the file named `replaced` read already.
inline XmlLoader sampleWith(std::string_view replaced, const XmlFile& parsed) {
    return sampleWithReader(replaced, [&parsed](XmlFile& out) { shareXml(parsed, out); });
}

} // namespace zz::fuzz
