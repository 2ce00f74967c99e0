#pragma once
// Loading pictures from the data directory. A file that is there but gives no usable picture asks
// the player whether to go on; No ends the program.
#include <string>

#include "render/picture.h"

namespace vesk {

struct ShellGame;

// Fills the record from the file at picture.Path (BMP or JPEG). A missing file leaves the record
// untouched; a file that decodes to nothing asks whether to continue (No ends the program). At a
// device scale above 1 the picture is paired with its finer partner (PartnerFileName) when that
// is exactly as much larger; its size in board pixels is the file's own either way.
void LoadImageFile(ShellGame& g, Picture& picture);
// Loads the six picture sheets start-up loads, in their order (StartupSheets), by their layouts'
// file names. A sheet smaller than its cells (a player's own) asks nothing and shows what it has:
// the raster copies clip whatever lies outside it.
void LoadSheets(ShellGame& g);
// BackgroundFile(number) in the data directory.
std::string BackgroundFileName(const ShellGame& g, int number);
// The number of background files numbered 1, 2, ... up to the first gap (0 when BG1 is missing).
int CountBackgroundFiles(const ShellGame& g);
// Points BackgroundPicture at the file of the current BackgroundIndex, loads it afresh and makes
// it the tile in BackgroundSurface (TileBackground).
void ReloadBackground(ShellGame& g);

}  // namespace vesk
