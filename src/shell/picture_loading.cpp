#include "shell/picture_loading.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "play/play.h"
#include "render/surface.h"
#include "shell/shell_state.h"
#include "shell/startup.h"

namespace vesk {
namespace {

constexpr int MaxBackgroundCount = 254;

bool IsUsable(const DecodedPicture& decoded) {
    return decoded.HasImage && FitsDecodeLimits(decoded.Width, decoded.Height) &&
           decoded.Pixels.size() ==
               static_cast<size_t>(decoded.Width) * static_cast<size_t>(decoded.Height);
}

// Asks whether to go on like a missing picture does; No ends the program.
void AskToContinue(ShellGame& g, const std::string& problem) {
    const MsgResult answer =
        AskQuestion(g, "Error: " + problem + "\r\n" + "Continue anyway (not recommended)?",
                    "Resource Missing", MsgButtons::YesNoOnly);
    if (answer == MsgResult::No) CleanUpAndEnd(g);
}

// The decoded pixels as a surface whose board size is that of the picture at scale 1.
Surface SurfaceOf(DecodedPicture& decoded, int scale) {
    // The raster operations leave the top byte alone, so make every pixel opaque once here.
    for (uint32_t& pixel : decoded.Pixels) pixel |= kOpaque;
    Surface surface;
    surface.Width = decoded.Width / scale;
    surface.Height = decoded.Height / scale;
    surface.Scale = scale;
    surface.Pixels = std::move(decoded.Pixels);
    return surface;
}

// At a device scale above 1, takes the picture's partner drawn for that scale in place of its
// pixels, when the partner decodes whole and is exactly `scale` times the picture's size.
// Anything else (no partner, a damaged or cut one, one of another size) keeps the picture as it
// is, and the raster
// operations show each of its pixels as a block: exactly doubled, never blurred. Its size, and
// so every count and rule, was taken from the picture itself.
void PairWithPartner(ShellGame& g, Picture& picture) {
    const int scale = g.render.DeviceScale;
    if (scale <= MinDeviceScale || picture.DC.IsNull()) return;
    const std::string partner = PartnerFileName(picture.Path, scale);
    if (!g.tk.FileExists(partner)) return;
    DecodedPicture decoded = g.tk.DecodePicture(partner);
    const bool fits = IsUsable(decoded) && decoded.Whole &&
                      decoded.Width == picture.Width() * scale &&
                      decoded.Height == picture.Height() * scale;
    if (fits) picture.DC = SurfaceOf(decoded, scale);
}

}  // namespace

std::string BackgroundFileName(const ShellGame& g, int number) {
    return g.shell.DataPath + BackgroundFile(number);
}

int CountBackgroundFiles(const ShellGame& g) {
    int count = 0;
    while (count < MaxBackgroundCount && g.tk.FileExists(BackgroundFileName(g, count + 1))) {
        ++count;
    }
    return count;
}

void LoadImageFile(ShellGame& g, Picture& picture) {
    if (!g.tk.FileExists(picture.Path)) return;
    FreeImage(picture);

    DecodedPicture decoded = g.tk.DecodePicture(picture.Path);
    if (!IsUsable(decoded)) {
        AskToContinue(g, "Unable to load resource file " + picture.Path + ".");
        return;  // going on with nothing decoded leaves the record empty
    }

    picture.DC = SurfaceOf(decoded, MinDeviceScale);
    PairWithPartner(g, picture);
}

void LoadSheets(ShellGame& g) {
    RenderState& r = g.render;
    Picture* const sheets[] = {&r.PipsPicture,  &r.FrontsPicture, &r.BacksPicture,
                               &r.IndexPicture, &r.CourtPicture,  &r.GoalPicture};
    static_assert(std::size(sheets) == StartupSheets.size());
    for (size_t i = 0; i < StartupSheets.size(); ++i) {
        sheets[i]->Path = g.shell.DataPath + StartupSheets[i]->FileName;
        LoadImageFile(g, *sheets[i]);
    }
}

void ReloadBackground(ShellGame& g) {
    Picture& background = g.render.BackgroundPicture;
    background.Path = BackgroundFileName(g, g.settings.BackgroundIndex + 1);
    FreeImage(background);
    LoadImageFile(g, background);
    TileBackground(g);
}

}  // namespace vesk
