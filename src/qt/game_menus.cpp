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

void GameMenus::Apply(Entry& entry) {
    const MenuItem& item = entry.Item;
    QAction* action = entry.Action;
    if (!item.IsSeparator()) action->setText(QString::fromUtf8(item.Caption.c_str()));
    if (entry.Menu == nullptr && !item.IsSeparator()) {
        // Only a checked item is checkable, so unchecked ones show no empty box.
        action->setCheckable(item.Checked);
        action->setChecked(item.Checked);
    }
    action->setEnabled(item.Enabled);
    action->setVisible(item.Visible);
    if (entry.WindowKey != nullptr) entry.WindowKey->setEnabled(!(item.Enabled && item.Visible));
}

void GameMenus::Change(const MenuItem& item) {
    auto it = entries_.find({item.Name, item.Index});
    if (it == entries_.end()) return;
    it->second.Item = item;
    Apply(it->second);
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
