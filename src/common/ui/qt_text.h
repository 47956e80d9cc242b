#pragma once
// Conversions between the core's UTF-8 texts and Qt's strings.
#include <QString>
#include <string>
#include <string_view>

namespace zz {

inline QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string us(const QString& s) {
    return s.toStdString();
}

} // namespace zz
