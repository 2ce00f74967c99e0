#include "qt/game_menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <algorithm>

namespace vesk {

GameMenus::GameMenus(QMenuBar* bar, ClickHandler onClick)
    : QObject(bar), bar_(bar), onClick_(std::move(onClick)) {}

QString GameMenus::ObjectName(const MenuItem& item) {
    QString name = QString::fromStdString(item.Name);
    if (item.Index >= 0) name += '_' + QString::number(item.Index);
    return name;
}

void GameMenus::Build(const MenuTree& tree) {
    for (const MenuItem& item : tree.Items) {
        Create(item, item.Index < 0 && tree.HasChildren(item.Name), nullptr);
    }
}

QMenu* GameMenus::ParentMenu(const MenuItem& item) const {
    auto it = entries_.find({item.Parent, -1});
    return it == entries_.end() ? nullptr : it->second.Menu;
}

void GameMenus::Create(const MenuItem& item, bool hasChildren, QAction* before) {
    Entry entry;
    entry.Item = item;
    const bool topLevel = item.Parent.empty();
    QMenu* parent = topLevel ? nullptr : ParentMenu(item);
    if (!topLevel && parent == nullptr) return;  // an orphan: the tree names no such menu

    if (topLevel || hasChildren) {
        entry.Menu = new QMenu(QString::fromUtf8(item.Caption.c_str()),
                               topLevel ? static_cast<QWidget*>(bar_) : parent);
        entry.Menu->setObjectName(ObjectName(item));
        entry.Action = entry.Menu->menuAction();
        if (topLevel) {
            bar_->addMenu(entry.Menu);
            topLevel_.push_back(entry.Action);
            // A top-level menu's Click runs as it opens, before its items show.
            const std::string name = item.Name;
            connect(entry.Menu, &QMenu::aboutToShow, this, [this, name] { onClick_(name, -1); });
        } else {
            parent->insertMenu(before, entry.Menu);
        }
    } else {
        entry.Action = new QAction(parent);
        entry.Action->setObjectName(ObjectName(item));
        entry.Action->setSeparator(item.IsSeparator());
        parent->insertAction(before, entry.Action);
        const Key key{item.Name, item.Index};
        if (!item.Shortcut.empty()) AddShortcut(entry, key);
        connect(entry.Action, &QAction::triggered, this, [this, key] {
            // Check marks belong to the game: undo Qt's own toggle before reporting the click.
            auto it = entries_.find(key);
            if (it != entries_.end()) Apply(it->second);
            onClick_(key.first, key.second);
        });
    }
    auto [it, inserted] = entries_.insert_or_assign(Key{item.Name, item.Index}, entry);
    (void)inserted;
    Apply(it->second);
}

void GameMenus::AddShortcut(Entry& entry, const Key& key) {
    // The item holds its key, so the menu shows it in its column and screen readers read it as
    // the item's key, apart from its name. Qt ignores the key of a greyed item, but the key runs
    // its command whatever state the item last showed (the game refreshes Undo's only when the
    // File menu opens): while the item is greyed, the window holds the key instead. Never both
    // at once, or Qt would find two shortcuts on one key and run neither (see Apply).
    const QKeySequence keys(QString::fromStdString(entry.Item.Shortcut),
                            QKeySequence::PortableText);
    entry.Action->setShortcut(keys);
    entry.WindowKey = new QShortcut(keys, bar_->window());
    entry.WindowKey->setObjectName(entry.Action->objectName() + "Shortcut");
    connect(entry.WindowKey, &QShortcut::activated, this,
            [this, key] { onClick_(key.first, key.second); });
}

bool GameMenus::MenusAboveShown(const MenuItem& item) const {
    for (std::string parent = item.Parent; !parent.empty();) {
        auto it = entries_.find({parent, -1});
        if (it == entries_.end() || !it->second.Item.Visible) return false;
        parent = it->second.Item.Parent;
    }
    return true;
}

void GameMenus::ShowInBar(QAction* menu, bool shown) {
    // A hidden top-level menu leaves the menu bar, and with it the accessibility tree and the
    // menu bar's access keys: screen readers neither list it nor run its commands.
    const QList<QAction*> inBar = bar_->actions();
    if (shown == inBar.contains(menu)) return;
    if (!shown) {
        bar_->removeAction(menu);
        return;
    }
    // Back at its place: before the first menu after it that is in the bar.
    auto after = std::find(topLevel_.begin(), topLevel_.end(), menu);
    auto next = std::find_if(after, topLevel_.end(), [&](QAction* other) {
        return other != menu && inBar.contains(other);
    });
    bar_->insertAction(next == topLevel_.end() ? nullptr : *next, menu);
}

void GameMenus::Apply(Entry& entry) {
    const MenuItem& item = entry.Item;
    QAction* action = entry.Action;
    if (!item.IsSeparator()) action->setText(QString::fromUtf8(item.Caption.c_str()));
    if (entry.Menu == nullptr && !item.IsSeparator()) {
        // Only a checked item is checkable, so unchecked ones show no empty box.
        action->setCheckable(item.Checked);
        action->setChecked(item.Checked);
    }
    // Nothing in a hidden menu can run, whoever asks: also not an item a screen reader reached
    // while the menu was shown.
    const bool reachable = MenusAboveShown(item);
    action->setEnabled(item.Enabled && reachable);
    action->setVisible(item.Visible);
    if (item.Parent.empty()) ShowInBar(action, item.Visible);
    if (entry.WindowKey != nullptr) {
        entry.WindowKey->setEnabled(reachable && item.Visible && !item.Enabled);
    }
}

void GameMenus::Change(const MenuItem& item) {
    auto it = entries_.find({item.Name, item.Index});
    if (it == entries_.end()) return;
    const bool shownBefore = it->second.Item.Visible;
    it->second.Item = item;
    Apply(it->second);
    // A menu shown or hidden enables or disables everything in it.
    if (it->second.Menu != nullptr && item.Visible != shownBefore) {
        for (auto& [key, entry] : entries_) Apply(entry);
    }
}

void GameMenus::Add(const MenuItem& item) {
    if (entries_.count({item.Name, item.Index})) {
        Change(item);
        return;
    }
    // New array items go right after the array's last item in their menu.
    QMenu* parent = ParentMenu(item);
    if (parent == nullptr) return;
    QAction* before = nullptr;
    const QList<QAction*> actions = parent->actions();
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) {
            return e.second.Action == actions[i] && e.first.first == item.Name;
        });
        if (found != entries_.end()) before = i + 1 < actions.size() ? actions[i + 1] : nullptr;
    }
    Create(item, false, before);
}

}  // namespace vesk
