#pragma once
// Presses in an open menu taken where the pointer is. Under sway, XWayland (Debian 12's 22.1)
// moves the pointer a second time, by the same step, when its first move after a menu opened
// took it straight from the menu bar into the menu: sway reports that move as a relative motion
// followed by the pointer entering the menu's own surface; XWayland puts the pointer where it
// entered, keeps the relative motion and adds it on at the next button. The press then comes one
// step beyond where the pointer stood and the menu was lit, and Qt, seeing the pointer there,
// lights and chooses another item (two rows further for a step of two rows).
//
// The watch knows that jump by its mark: a mouse press away from the last move before it, by
// exactly that move's own step. It takes the press at the move's place, and the presses and
// releases after it too, until the pointer moves again. Touch and pens, whose presses come
// without moves, are left alone; so is every other press.
#include <QHash>
#include <QObject>
#include <QPointF>
#include <array>

class QMenu;
class QMouseEvent;
class QWidget;

namespace vesk {

class MenuPressWatch : public QObject {
  public:
    // Watches every menu of `window` (the watch is the window's child).
    static void Watch(QWidget& window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit MenuPressWatch(QWidget& window);

    struct Seen {
        QPointF Place;  // global
        quint64 Time = 0;
        bool Move = false;
    };
    struct Menu {
        std::array<Seen, 3> Last{};  // the latest first
        int Count = 0;
        bool Correcting = false;  // a press was taken back; its release follows it
        QPointF Off;
        quint64 PressTime = 0;
    };
    // The step the pointer jumped by at a press at `place`, or a null point.
    static QPointF Jump(const Menu& menu, QPointF place, quint64 time);
    static void Remember(Menu& menu, const Seen& seen);
    void Resend(QWidget& menu, const QMouseEvent& event, QPointF place);

    QHash<QObject*, Menu> menus_;  // the open ones
    bool resending_ = false;
};

// Whether a game's window on the Qt platform `qtPlatformName` stands on XWayland, in a Wayland
// session: the platform is X11 and a Wayland display is named.
bool OnXWayland(const QString& qtPlatformName);

}  // namespace vesk
