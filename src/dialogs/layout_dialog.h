#pragma once
// The layout options dialog "frmDesign": card front, card back and background chosen from three
// lists, with a live preview. The toolkit shows it modally and passes the user's actions to the
// handlers below. OK applies the choice to the board at once; Cancel, or closing the dialog,
// changes nothing. Nothing is saved here: the settings are written at shutdown.
#include <cstdint>
#include <string>
#include <vector>

#include "model/card.h"
#include "render/picture.h"
#include "render/surface.h"

namespace vesk {

struct ShellGame;

enum class LayoutList { Front, Back, Background };

// A list box: its items in order (item i stands for style or background i) and its selection.
struct LayoutListBox {
    std::vector<std::string> Items;
    int Selected = -1;  // -1: nothing selected
};

struct LayoutDialog {
    explicit LayoutDialog(ShellGame& game) : g(game) {}
    LayoutDialog(const LayoutDialog&) = delete;
    LayoutDialog& operator=(const LayoutDialog&) = delete;

    ShellGame& g;
    std::string Caption, FrontLabel, BackLabel, BackgroundLabel, OkCaption, CancelCaption;
    LayoutListBox lstFront, lstBack, lstBG;
    Surface Preview;  // what picDesign shows inside its frame

    // What the preview shows, and what OK stores (0-based).
    int16_t PreviewBackground = 0;
    int16_t PreviewFront = 0;
    int16_t PreviewBack = 0;
    Picture PreviewPicture;  // loaded and freed by each background repaint
    Card PreviewCard{};
    bool Closed = false;  // OK, Cancel or the close button ended the dialog

    LayoutListBox& List(LayoutList list);
};

// The Layout command of the Options menu: loads the dialog and shows it modally.
void OpenLayoutDialog(ShellGame& g);

// The Load event: captions, lists, the selection of the stored choices and the first preview.
void LoadLayoutDialog(LayoutDialog& d);
// Repaints the preview from the stored settings (useStored) or from the lists' selections; the
// background only when backgroundChanged, the two cards always.
void ShowLayout(LayoutDialog& d, bool useStored, bool backgroundChanged);
// The user selected item `index` of a list (-1 clears the selection); runs its Click event.
void LayoutListClick(LayoutDialog& d, LayoutList list, int index);
// OK: applies the previewed choice to the board and closes the dialog.
void LayoutOkClick(LayoutDialog& d);
// Cancel, Escape or the close button: closes the dialog and changes nothing.
void LayoutCancelClick(LayoutDialog& d);

}  // namespace vesk
