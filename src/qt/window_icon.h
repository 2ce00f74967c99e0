#pragma once
// The game's icon on its windows (on X11 the windows' _NET_WM_ICON), for task bars, window
// switchers and docks that show a window's own icon rather than its desktop entry's.
#include <QIcon>
#include <string>

namespace vesk {

// The icon in the sizes a window's icon is drawn at: from the data directory `dataPath` (ending
// in '/'), where a build of the game finds the ones its generator drew, else from the hicolor
// icon theme where the game's package installed them. Null when neither holds one.
QIcon GameWindowIcon(const std::string& dataPath);

}  // namespace vesk
