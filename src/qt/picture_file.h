#pragma once
// Decoding BMP and JPEG files into the game's 0xFFRRGGBB pixels.
#include <string>

#include "toolkit.h"

namespace vesk {

// Decodes the file at `path` (format taken from its content). A missing or undecodable file
// gives a picture with HasImage false.
DecodedPicture DecodePictureFile(const std::string& path);

}  // namespace vesk
