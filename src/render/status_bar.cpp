/*
 * Splits the board's width between the two status panels.
 */
#include "render/status_bar.h"

#include "render/render_state.h"

namespace vesk {

void LayoutStatusBar(RenderGame& g) {
    g.tk.SetStatusPanelWidth(TitlePanel, StatusTitlePanelWidth);
    // The title panel must be sized first, as its width is read back here.
    g.tk.SetStatusPanelWidth(ClockPanel, g.render.BoardWidth - g.tk.StatusPanelWidth(TitlePanel));
    g.tk.SetStatusPanelText(TitlePanel, kStatusTitle);
}

}  // namespace vesk
