#pragma once
// The menu bar built from the game's menu tree, kept in step with it, and reporting clicks.
#include <QObject>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shell/menus.h"

class QAction;
class QMenu;
class QMenuBar;
class QShortcut;

namespace vesk {

class GameMenus : public QObject {
    Q_OBJECT
  public:
    // Called with an item's name and array index (-1 for a plain item) when it is chosen, and
    // with a top-level menu's name and -1 when that menu opens.
    using ClickHandler = std::function<void(const std::string& name, int index)>;

    GameMenus(QMenuBar* bar, ClickHandler onClick);

    void Build(const MenuTree& tree);
    void Change(const MenuItem& item);
    void Add(const MenuItem& item);

    // The object name of an item's Qt object: its name, with "_<index>" for array items.
    static QString ObjectName(const MenuItem& item);

  private:
    using Key = std::pair<std::string, int>;
    struct Entry {
        MenuItem Item;
        QAction* Action = nullptr;       // for a menu: its menuAction()
        QMenu* Menu = nullptr;           // only for items that hold others
        QShortcut* WindowKey = nullptr;  // the item's key while the item is greyed
    };

    void Create(const MenuItem& item, bool hasChildren, QAction* before);
    void AddShortcut(Entry& entry, const Key& key);
    QMenu* ParentMenu(const MenuItem& item) const;
    // True when every menu that holds the item is shown.
    bool MenusAboveShown(const MenuItem& item) const;
    void ShowInBar(QAction* menu, bool shown);
    void Apply(Entry& entry);

    QMenuBar* bar_;
    ClickHandler onClick_;
    std::map<Key, Entry> entries_;
    std::vector<QAction*> topLevel_;  // the top-level menus in their order
};

}  // namespace vesk
