#include "dialogs/layout_dialog.h"

#include <string>

#include "dialogs/layout_controls.h"
#include "model/piles.h"
#include "render/board_painter.h"
#include "render/card_painter.h"
#include "shell/device_scale.h"
#include "shell/picture_loading.h"
#include "shell/shell_state.h"

namespace vesk {
namespace {

constexpr const char* kOkCaption = "OK";

// The preview shows a back and the king of this suit side by side.
constexpr uint8_t PreviewSuit = 1;
constexpr uint8_t PreviewRank = RankCount;

void Fill(LayoutListBox& list, const std::string& prefix, int count) {
    list.Items.clear();
    for (int i = 1; i <= count; ++i) list.Items.push_back(prefix + std::to_string(i));
    list.Selected = -1;
}

// Selects the item of a stored choice; a choice with no item leaves the list without selection.
void Select(LayoutListBox& list, int index) {
    list.Selected = index >= 0 && index < static_cast<int>(list.Items.size()) ? index : -1;
}

// A list without selection stands for the stored choice, so the preview and OK keep it. This
// happens for a stored background beyond a gap in the numbering (BG1, BG2 and BG4 present, BG4
// stored), and for an empty list when a sheet is missing.
int16_t ChoiceOf(const LayoutListBox& list, int16_t stored) {
    return list.Selected >= 0 ? static_cast<int16_t>(list.Selected) : stored;
}

// Tiles the preview background from the top-left, never scaled; black when there is no picture.
void PaintPreviewBackground(LayoutDialog& d) {
    Picture& picture = d.PreviewPicture;
    picture.Path = BackgroundFileName(d.g, d.PreviewBackground + 1);
    LoadImageFile(d.g, picture);
    Surface& preview = d.Preview;
    if (picture.Width() <= 0 || picture.Height() <= 0) {
        preview.Fill(kOpaque);
    } else {
        TileBlt(preview, 0, 0, preview.Width, preview.Height, picture.DC);
    }
    FreeImage(picture);
}

// A back on the left and the king on the right, touching, centred in the preview, painted in the
// styles it previews; the board's styles, and so the settings, stay as they are.
void PaintPreviewCards(LayoutDialog& d) {
    const CardStyles previewed{d.PreviewFront, d.PreviewBack};
    d.PreviewCard = d.g.model.RankTemplates[PreviewRank];
    d.PreviewCard.Suit = PreviewSuit;
    d.PreviewCard.Rank = PreviewRank;
    d.PreviewCard.Face = FaceBack;
    int x = d.Preview.Width / 2 - CardWidth;
    const int y = d.Preview.Height / 2 - CardHeight / 2;
    PaintCard(d.g, previewed, d.Preview, x, y, d.PreviewCard);
    d.PreviewCard.Face = FaceUp;
    x += CardWidth;
    PaintCard(d.g, previewed, d.Preview, x, y, d.PreviewCard);
}

void CloseDialog(LayoutDialog& d) {
    FreeImage(d.PreviewPicture);
    d.Closed = true;
}

}  // namespace

LayoutListBox& LayoutDialog::List(LayoutList list) {
    switch (list) {
        case LayoutList::Front:
            return lstFront;
        case LayoutList::Back:
            return lstBack;
        case LayoutList::Background:
        default:
            return lstBG;
    }
}

void OpenLayoutDialog(ShellGame& g) {
    LayoutDialog dialog(g);
    // The preview is painted at the device scale of the moment: that scale stays while it shows.
    const DeviceScaleHold hold(g);
    LoadLayoutDialog(dialog);
    g.tk.ShowLayoutDialog(dialog);
}

void LoadLayoutDialog(LayoutDialog& d) {
    const Strings& text = d.g.shell.Text;
    const Settings& s = d.g.settings;
    d.FrontLabel = text.FrontLabelText;
    d.BackLabel = text.BackLabelText;
    d.BackgroundLabel = text.BackgroundLabelText;
    d.Caption = text.LayoutCaptionText;
    d.CancelCaption = text.LayoutCancelText;
    d.OkCaption = kOkCaption;

    Fill(d.lstBG, text.BackgroundItemPrefix, CountBackgroundFiles(d.g));
    Fill(d.lstFront, text.FrontItemPrefix, d.g.render.FrontStyleCount);
    Fill(d.lstBack, text.BackItemPrefix, d.g.render.BackStyleCount);
    Select(d.lstBG, s.BackgroundIndex);
    Select(d.lstFront, d.g.render.Styles.FrontStyle);
    Select(d.lstBack, d.g.render.Styles.BackStyle);

    d.Preview = MakeSurface(PreviewWidth, PreviewHeight, d.g.render.DeviceScale);
    ShowLayout(d, true, true);
}

void ShowLayout(LayoutDialog& d, bool useStored, bool backgroundChanged) {
    const Settings& s = d.g.settings;
    const CardStyles& stored = d.g.render.Styles;
    if (useStored) {
        d.PreviewBackground = s.BackgroundIndex;
        d.PreviewFront = stored.FrontStyle;
        d.PreviewBack = stored.BackStyle;
    } else {
        d.PreviewBackground = ChoiceOf(d.lstBG, s.BackgroundIndex);
        d.PreviewFront = ChoiceOf(d.lstFront, stored.FrontStyle);
        d.PreviewBack = ChoiceOf(d.lstBack, stored.BackStyle);
    }
    if (backgroundChanged) PaintPreviewBackground(d);
    PaintPreviewCards(d);
}

void LayoutListClick(LayoutDialog& d, LayoutList list, int index) {
    LayoutListBox& box = d.List(list);
    if (d.Closed || index < -1 || index >= static_cast<int>(box.Items.size())) return;
    box.Selected = index;
    ShowLayout(d, false, list == LayoutList::Background);
}

void LayoutOkClick(LayoutDialog& d) {
    if (d.Closed) return;
    d.g.settings.BackgroundIndex = d.PreviewBackground;
    d.g.render.Styles = {d.PreviewFront, d.PreviewBack};
    // Reloaded even when it did not change.
    ReloadBackground(d.g);
    RedrawBoard(d.g);
    CloseDialog(d);
}

void LayoutCancelClick(LayoutDialog& d) {
    if (!d.Closed) CloseDialog(d);
}

}  // namespace vesk
