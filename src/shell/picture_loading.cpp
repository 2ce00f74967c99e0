#include "shell/picture_loading.h"

#include <cstdint>
#include <string>
#include <utility>

#include "game.h"
#include "play/play.h"
#include "render/surface.h"

namespace vesk {
namespace {

bool IsUsable(const DecodedPicture& decoded) {
    return decoded.HasImage && FitsDecodeLimits(decoded.Width, decoded.Height) &&
           decoded.Pixels.size() ==
               static_cast<size_t>(decoded.Width) * static_cast<size_t>(decoded.Height);
}

// Asks whether to go on like a missing picture does; No ends the program.
void AskToContinue(Game& g, const std::string& problem) {
    const MsgResult answer =
        AskQuestion(g, "Error: " + problem + "\r\n" + "Continue anyway (not recommended)?",
                    "Resource Missing", MsgButtons::YesNoOnly);
    if (answer == MsgResult::No) CleanUpAndEnd(g);
}

}  // namespace

void LoadImageFile(Game& g, Picture& picture) {
    if (!g.tk.FileExists(picture.Path)) return;
    FreeImage(picture);

    DecodedPicture decoded = g.tk.DecodePicture(picture.Path);
    if (!IsUsable(decoded)) {
        AskToContinue(g, "Unable to load resource file " + picture.Path + ".");
        return;  // going on with nothing decoded leaves the record empty
    }

    // The raster operations leave the top byte alone, so make every pixel opaque once here.
    for (uint32_t& pixel : decoded.Pixels) pixel |= kOpaque;
    picture.DC.Width = decoded.Width;
    picture.DC.Height = decoded.Height;
    picture.DC.Pixels = std::move(decoded.Pixels);
}

void LoadSheet(Game& g, Picture& sheet, const SheetLayout& layout) {
    sheet.Path = g.shell.DataPath + layout.FileName;
    LoadImageFile(g, sheet);
    if (sheet.DC.IsNull() || (sheet.Width() >= layout.Width && sheet.Height() >= layout.Height)) {
        return;
    }
    AskToContinue(g, "Resource file " + sheet.Path + " is " + std::to_string(sheet.Width()) +
                         " x " + std::to_string(sheet.Height()) + " pixels, smaller than the " +
                         std::to_string(layout.Width) + " x " + std::to_string(layout.Height) +
                         " its cells need.");
}

void ReloadBackground(Game& g) {
    Picture& background = g.render.BackgroundPicture;
    background.Path = BackgroundFileName(g, g.settings.BackgroundIndex + 1);
    FreeImage(background);
    LoadImageFile(g, background);
    TileBackground(g);
}

}  // namespace vesk
