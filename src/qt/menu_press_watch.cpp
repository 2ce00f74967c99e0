/*
 * Filters the mouse events of a window's menus so that a press the pointer overshot is taken one
 * step back. eventFilter keeps a short history for each menu and asks Jump, at a press, whether it
 * overshot. If so, the original event is swallowed and Resend delivers a copy at the corrected
 * place. The correction lasts until a later move, and a menu's history is dropped when it hides.
 */
#include "qt/menu_press_watch.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWidget>
#include <QtGlobal>
#include <cmath>

namespace vesk {

namespace {

constexpr qreal kSamePlace = 0.5;  // pixels: one place, in the fractions the server reports
constexpr qreal kLeastJump = 2;    // pixels: a smaller step chooses no other item

// Events Qt made up from touch are turned away; an event without a device counts as a mouse's.
bool FromAMouse(const QMouseEvent& event) {
    return event.source() == Qt::MouseEventNotSynthesized &&
           (event.pointingDevice() == nullptr ||
            event.pointingDevice()->type() == QInputDevice::DeviceType::Mouse);
}

bool Same(QPointF a, QPointF b) {
    return std::abs(a.x() - b.x()) < kSamePlace && std::abs(a.y() - b.y()) < kSamePlace;
}

}  // namespace

MenuPressWatch::MenuPressWatch(QWidget& window) : QObject(&window) {}

// Only menus that exist at this call are watched, so the window's menus must be built first.
void MenuPressWatch::Watch(QWidget& window) {
    auto* watch = new MenuPressWatch(window);
    for (QMenu* menu : window.findChildren<QMenu*>()) {
        menu->installEventFilter(watch);
        connect(menu, &QMenu::aboutToHide, watch, [watch, menu] { watch->menus_.remove(menu); });
        connect(menu, &QObject::destroyed, watch, [watch, menu] { watch->menus_.remove(menu); });
    }
}

// With moves at (100,20) and (100,60), a press at (100,100) is 40 beyond the last move, which was
// itself a step of 40, so (0,40) is returned. A press at (100,75) differs by 15 and gives a null
// point.
QPointF MenuPressWatch::Jump(const Menu& menu, QPointF place, quint64 time) {
    // Before a press away from the pointer's last place Qt moves the pointer there itself, at
    // the press's time: the moves reported before that one count.
    int i = 0;
    while (i < menu.Count && menu.Last[i].Move && menu.Last[i].Time == time) ++i;
    if (i + 1 >= menu.Count || !menu.Last[i].Move) return {};
    const QPointF moved = menu.Last[i].Place, from = menu.Last[i + 1].Place;
    const QPointF jump = place - moved;
    if (std::abs(jump.x()) < kLeastJump && std::abs(jump.y()) < kLeastJump) return {};
    return Same(jump, moved - from) ? jump : QPointF();
}

void MenuPressWatch::Remember(Menu& menu, const Seen& seen) {
    for (int i = static_cast<int>(menu.Last.size()) - 1; i > 0; --i)
        menu.Last[i] = menu.Last[i - 1];
    menu.Last[0] = seen;
    if (menu.Count < static_cast<int>(menu.Last.size())) ++menu.Count;
}

void MenuPressWatch::Resend(QWidget& menu, const QMouseEvent& event, QPointF place) {
    QMouseEvent taken(event.type(), menu.mapFromGlobal(place), place, event.button(),
                      event.buttons(), event.modifiers(), event.pointingDevice());
    taken.setTimestamp(event.timestamp());
    // sendEvent runs the filter again before it returns; the flag lets the copy through
    // uncorrected and unrecorded.
    resending_ = true;
    QCoreApplication::sendEvent(&menu, &taken);
    resending_ = false;
}

bool MenuPressWatch::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (resending_ || (type != QEvent::MouseMove && type != QEvent::MouseButtonPress &&
                       type != QEvent::MouseButtonRelease)) {
        return false;
    }
    const auto& mouse = *static_cast<QMouseEvent*>(event);
    if (!FromAMouse(mouse)) return false;
    Menu& menu = menus_[watched];
    const quint64 time = mouse.timestamp();
    QPointF place = mouse.globalPosition();
    // A move bearing the press's own timestamp is recorded but does not end the correction.
    if (type == QEvent::MouseMove) {
        // The pointer moved on its own: XWayland has it where it is again.
        if (menu.Correcting && time > menu.PressTime) menu.Correcting = false;
        Remember(menu, {place, time, true});
        return false;
    }
    // Until the pointer moves again, every press and release comes the jump away.
    if (type == QEvent::MouseButtonPress && !menu.Correcting) {
        const QPointF jump = Jump(menu, place, time);
        if (!jump.isNull()) {
            menu.Correcting = true;
            menu.Off = jump;
            menu.PressTime = time;
        }
    }
    const bool taken = menu.Correcting;
    // With Off at (0,40), a release at (100,100) is also taken at (100,60). The history keeps the
    // corrected place.
    if (taken) place -= menu.Off;
    Remember(menu, {place, time, false});
    if (!taken) return false;
    // Handling the event can close the menu, which removes its entry from menus_, so the `menu`
    // reference must not be used after this call.
    Resend(*static_cast<QWidget*>(watched), mouse, place);
    return true;
}

bool OnXWayland(const QString& qtPlatformName) {
    return qtPlatformName == QLatin1String("xcb") &&
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace vesk
