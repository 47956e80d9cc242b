#include "catalog/language_list.h"

#include "common/text.h"

#include <algorithm>
#include <fstream>

namespace zz {
namespace {

namespace fs = std::filesystem;

bool offered(const fs::directory_entry& entry) {
    std::error_code ec;
    // symlink_status: a link is never followed, so a link to a language file is not offered either.
    const fs::file_status status = entry.symlink_status(ec);
    if (ec || !fs::is_regular_file(status)) return false;
    const std::string name = entry.path().filename().string();
    if (name.size() < kLanguageFileSuffix.size() ||
        name.compare(name.size() - kLanguageFileSuffix.size(), kLanguageFileSuffix.size(),
                     kLanguageFileSuffix) != 0)
        return false;
    // A file its owner may not write is the read-only file of the desktop's file manager.
    if ((status.permissions() & fs::perms::owner_write) == fs::perms::none) return false;
    return std::ifstream(entry.path()).is_open();
}

} // namespace

std::vector<std::string> languageFileNames(const fs::path& folder) {
    return languageFileNames(std::vector{folder});
}

std::vector<std::string> languageFileNames(const std::vector<fs::path>& folders) {
    std::vector<std::string> names;
    for (const fs::path& folder : folders) {
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            std::string name = it->path().filename().string();
            if (offered(*it) && std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(std::move(name));
        }
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string ua = upperAZ(a);
        const std::string ub = upperAZ(b);
        return ua != ub ? ua < ub : a < b; // names differing only in case keep a fixed order
    });
    return names;
}

fs::path findLanguageFile(const std::vector<fs::path>& folders, const std::string& fileName) {
    for (const fs::path& folder : folders) {
        std::error_code ec;
        if (fs::is_regular_file(folder / fileName, ec)) return folder / fileName;
    }
    return {};
}

std::string languageOfFile(const std::string& fileName) {
    return fileName.substr(0, fileName.size() - std::min(fileName.size(), kLanguageFileSuffix.size()));
}

} // namespace zz
