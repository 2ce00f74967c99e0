#include "render/picture.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

#include "model/piles.h"
#include "play/play.h"
#include "shell/game.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "sound/clips.h"

namespace vesk {
namespace {

constexpr int MaxStyleCount = 255;
constexpr int MaxBackgroundCount = 254;
constexpr int16_t NoBackgrounds = -1;
// What BackgroundSurface shows when there is no background picture to tile: plain green felt.
constexpr uint32_t FeltColour = 0xFF1E5A32u;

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

// A sheet smaller than its cells is as good as damaged: the painters would find parts of
// their cells missing. Yes goes on with what was decoded.
void LoadSheet(Game& g, Picture& sheet, const SheetLayout& layout) {
    sheet.Path = g.shell.DataPath + layout.FileName;
    LoadImageFile(g, sheet);
    if (sheet.DC.IsNull() || (sheet.Width >= layout.Width && sheet.Height >= layout.Height)) return;
    AskToContinue(g, "Resource file " + sheet.Path + " is " + std::to_string(sheet.Width) + " x " +
                         std::to_string(sheet.Height) + " pixels, smaller than the " +
                         std::to_string(layout.Width) + " x " + std::to_string(layout.Height) +
                         " its cells need.");
}

int16_t StyleCount(const Picture& sheet) {
    return static_cast<int16_t>(std::min(sheet.Height / CardHeight, MaxStyleCount));
}

int16_t CountBackgrounds(Game& g) {
    const int count = CountBackgroundFiles(g);
    return count == 0 ? NoBackgrounds : static_cast<int16_t>(count);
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
    picture.Width = static_cast<int16_t>(decoded.Width);
    picture.Height = static_cast<int16_t>(decoded.Height);
}

Picture CreateSurface(Game& g, int width, int height) {
    Picture surface;
    surface.Width = static_cast<int16_t>(std::clamp(width, 0, MaxPictureSide));
    surface.Height = static_cast<int16_t>(std::clamp(height, 0, MaxPictureSide));
    const bool sizeFits =
        width > 0 && height > 0 && width <= MaxPictureSide && height <= MaxPictureSide;
    if (sizeFits) {
        try {
            surface.DC = MakeSurface(width, height);
            return surface;
        } catch (const std::bad_alloc&) {
        }
    }
    g.tk.MessageBox("Failed to create memory bitmap!", kApplicationTitle, MsgButtons::Ok,
                    MsgIcon::None);
    return surface;
}

void FreeImage(Picture& picture) {
    picture.DC = Surface{};
    picture.Width = 0;
    picture.Height = 0;
}

void TileBackground(Game& g) {
    Picture& tile = g.render.BackgroundPicture;
    Surface& target = g.render.BackgroundSurface.DC;
    const int w = tile.Width;
    const int h = tile.Height;
    if (w <= 0 || h <= 0 || tile.DC.IsNull()) {
        target.Fill(FeltColour);
    } else {
        TileSurface(target, tile.DC, 0, 0, TilesToCover(g.shell.BoardWidth, w),
                    TilesToCover(g.shell.BoardHeight, h));
    }
    FreeImage(tile);
}

void ReloadBackground(Game& g) {
    Picture& background = g.render.BackgroundPicture;
    background.Path = BackgroundFileName(g, g.settings.BackgroundIndex + 1);
    FreeImage(background);
    LoadImageFile(g, background);
    TileBackground(g);
}

int TilesToCover(int extent, int tile) {
    return (extent + tile - 1) / tile;
}

void TileSurface(Surface& target, const Surface& tile, int left, int top, int columns, int rows) {
    const int w = tile.Width;
    const int h = tile.Height;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            BitBlt(target, left + c * w, top + r * h, w, h, tile, 0, 0, SRCCOPY);
        }
    }
}

void LoadResources(Game& g) {
    RenderState& r = g.render;
    LoadSheet(g, r.PipsPicture, PipsSheet);
    LoadSheet(g, r.FrontsPicture, FrontsSheet);
    LoadSheet(g, r.BacksPicture, BacksSheet);
    LoadSheet(g, r.IndexPicture, IndexSheet);
    LoadSheet(g, r.CourtPicture, CourtSheet);
    LoadSheet(g, r.GoalPicture, GoalSheet);

    r.BackgroundSurface = CreateSurface(g, g.shell.BoardWidth, g.shell.BoardHeight);
    r.BoardSurface = CreateSurface(g, g.shell.BoardWidth, g.shell.BoardHeight);
    r.DragSurface = CreateSurface(g, DragSurfaceWidth, DragSurfaceHeight);

    r.FrontStyleCount = StyleCount(r.FrontsPicture);
    r.BackStyleCount = StyleCount(r.BacksPicture);
    r.BackgroundCount = CountBackgrounds(g);

    CountSoundFiles(g);
    ValidateSettings(g);

    r.BackgroundPicture.Path = BackgroundFileName(g, g.settings.BackgroundIndex + 1);
    LoadImageFile(g, r.BackgroundPicture);
    LoadWinSounds(g);
    TileBackground(g);
}

std::string BackgroundFileName(const Game& g, int number) {
    return g.shell.DataPath + "BG/BG" + std::to_string(number) + ".JPG";
}

int CountBackgroundFiles(Game& g) {
    int count = 0;
    while (count < MaxBackgroundCount && g.tk.FileExists(BackgroundFileName(g, count + 1))) {
        ++count;
    }
    return count;
}

}  // namespace vesk
