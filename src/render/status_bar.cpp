/*
 * Sizes the title panel first, then gives the clock panel what remains of the board's width.
 */
#include "render/status_bar.h"

#include "game.h"

namespace vesk {

void LayoutStatusBar(Game& g) {
    g.tk.SetStatusPanelWidth(TitlePanel, StatusTitlePanelWidth);
    g.tk.SetStatusPanelWidth(ClockPanel, g.render.BoardWidth - g.tk.StatusPanelWidth(TitlePanel));
    g.tk.SetStatusPanelText(TitlePanel, kStatusTitle);
}

}  // namespace vesk
