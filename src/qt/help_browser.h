#pragma once
// The help window: the HTML pages of the data directory's help folder, with the links between
// them. Pages are read by the bytes of their path, so a folder whose name is not valid UTF-8
// works like any other. Escape and Ctrl+W close it.
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QTextBrowser>
#include <string>

namespace vesk {

class HelpBrowser : public QTextBrowser {
    Q_OBJECT
  public:
    HelpBrowser();

    // Shows the page `file` (a full path, as bytes): the other pages of its folder are reached
    // by their names.
    void ShowPage(const std::string& file);

  protected:
    QVariant loadResource(int type, const QUrl& name) override;

  private:
    std::string folder_;  // the help folder, as bytes, without a trailing '/'
};

// Where the help window opens, as a frame rectangle: beside the game's window `game` (its frame)
// on the screen's free area `available`, on the right where there is room, else on the left,
// top edges level, narrowed down to `minimumWidth` where the room is less than `wanted`; where
// neither side has room, centred on the game's window, kept on the screen as far as it fits.
// `frame` is the window manager's frame around a window's inside.
QRect HelpWindowFrame(const QRect& game, const QRect& available, QSize wanted, int minimumWidth,
                      const QMargins& frame);

}  // namespace vesk
