#pragma once
// Loading pictures from the data directory. A file that is there but gives no usable picture asks
// the player whether to go on; No ends the program.
#include "render/picture.h"

namespace vesk {

struct Game;

// Fills the record from the file at picture.Path (BMP or JPEG). A missing file leaves the record
// untouched; a file that decodes to nothing asks whether to continue (No ends the program).
void LoadImageFile(Game& g, Picture& picture);
// Loads a picture sheet by its layout's file name. A sheet smaller than its cells is as good as
// damaged and asks the same question; Yes goes on with what was decoded.
void LoadSheet(Game& g, Picture& sheet, const SheetLayout& layout);
// Points BackgroundPicture at the file of the current BackgroundIndex, loads it afresh and tiles
// it over BackgroundSurface.
void ReloadBackground(Game& g);

}  // namespace vesk
