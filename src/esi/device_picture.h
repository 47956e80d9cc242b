#pragma once
// The device picture as the slave description carries it: a Windows bitmap file, written as the
// hexadecimal digits of all its bytes.
#include <string>

namespace zz {

// The bytes of a 24-bit Windows bitmap file of the fixed device picture.
std::string devicePictureBitmap();
// Its upper-case hexadecimal digits, two per byte, with no line breaks.
std::string devicePictureHex();

} // namespace zz
