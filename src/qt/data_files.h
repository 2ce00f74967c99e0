#pragma once
// The game's data files as the toolkit hands them over, their names matched ignoring case.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "toolkit.h"

namespace vesk {

// The picture in the file at `path`; HasImage is false when there is no such file or it cannot
// be decoded.
DecodedPicture DecodeDataPicture(const std::string& path);
// The whole file at `path`; nullopt when there is no such file or it cannot be read.
std::optional<std::vector<uint8_t>> ReadDataFile(const std::string& path);

}  // namespace vesk
