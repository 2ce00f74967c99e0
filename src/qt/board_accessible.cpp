/*
 * Presents the board to Qt's accessibility layer as a tree: the board widget on top, the piles
 * below it with their cards, and a status item that carries the latest news. The items hold only
 * pile and card numbers and read names and places from the view that BoardAccessibility keeps, so
 * what they report changes as soon as that view is replaced. Sync does this: it describes the
 * board anew when its signature changed or the focus moved, swaps the view and sends events for
 * the differences. Pile and status items exist from the constructor on, card items from the first
 * request.
 */
#include "qt/board_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "game.h"
#include "qt/board_widget.h"

namespace vesk {
namespace {

// The view's rectangles are relative to the board widget, while Qt's accessibility calls use
// screen coordinates, so only the corner is mapped and the size is kept.
QRect OnScreen(const QWidget& board, const BoardRect& r) {
    return {board.mapToGlobal(QPoint(r.X, r.Y)), QSize(r.Width, r.Height)};
}

bool Contains(const QWidget& board, const BoardRect& r, int x, int y) {
    return OnScreen(board, r).contains(x, y);
}

// The null test matters for Focused(), which has no item to give while the view is empty. The
// event lives on the stack because updateAccessibility is finished with it on return.
void Notify(QAccessibleInterface* item, QAccessible::Event type) {
    if (item == nullptr) return;
    QAccessibleEvent event(item, type);
    QAccessible::updateAccessibility(&event);
}

// What a pile and a card have in common: they live in the board's view, have no object of
// their own, and take the keyboard's focus.
class BoardItem : public QAccessibleInterface {
  public:
    explicit BoardItem(const BoardAccessibility& a) : a_(a) {}

    // With no QObject behind an item, Qt cannot find or create it by object, which is why each one
    // is registered by hand.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return a_.Board().window()->windowHandle(); }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        // Comparing addresses is enough because each pile or card number has one item that is
        // reused.
        s.focused = a_.HasFocus() && a_.Focused() == this;
        return s;
    }

  protected:
    // Only the name is offered; a request for a description, value or other text gets an empty
    // string.
    static QString Said(const std::string& name, QAccessible::Text t) {
        return t == QAccessible::Name ? QString::fromStdString(name) : QString();
    }

    // The items must not outlive this object, whose destructor deletes them.
    const BoardAccessibility& a_;
};

class CardItem : public BoardItem {
  public:
    CardItem(const BoardAccessibility& a, int pile, int card)
        : BoardItem(a), pile_(pile), card_(card) {}

    // An item stays registered after its card has left the pile. When a pile shrinks from 5 cards
    // to 3, items 3 and 4 turn invalid, and they become valid again once the pile grows back.
    bool isValid() const override {
        const auto& piles = a_.View().Piles;
        return pile_ < static_cast<int>(piles.size()) &&
               card_ < static_cast<int>(piles[pile_].Cards.size());
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return a_.Pile(pile_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return isValid() ? Said(View().Name, t) : QString();
    }
    QRect rect() const override { return isValid() ? OnScreen(a_.Board(), View().Rect) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

  private:
    // The indexes are not checked here, so callers test isValid() first.
    const CardView& View() const { return a_.View().Piles[pile_].Cards[card_]; }

    int pile_, card_;
};

class PileItem : public BoardItem {
  public:
    PileItem(const BoardAccessibility& a, int pile) : BoardItem(a), pile_(pile) {}

    bool isValid() const override { return pile_ < static_cast<int>(a_.View().Piles.size()); }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The card drawn last lies on top.
        for (int k = childCount() - 1; k >= 0; --k) {
            if (Contains(a_.Board(), View().Cards[k].Rect, x, y)) return child(k);
        }
        return nullptr;
    }
    QAccessibleInterface* parent() const override { return a_.BoardInterface(); }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < childCount() ? a_.Card(pile_, index) : nullptr;
    }
    // An invalid pile counts no cards, which keeps childAt and child from reaching View() with a
    // bad index.
    int childCount() const override {
        return isValid() ? static_cast<int>(View().Cards.size()) : 0;
    }
    // Looking through Card() creates the items of slots nobody has asked for yet, up to the match.
    int indexOfChild(const QAccessibleInterface* item) const override {
        for (int k = 0; k < childCount(); ++k) {
            if (a_.Card(pile_, k) == item) return k;
        }
        return -1;
    }
    QString text(QAccessible::Text t) const override {
        return isValid() ? Said(View().Name, t) : QString();
    }
    QRect rect() const override { return isValid() ? OnScreen(a_.Board(), View().Rect) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::List; }

  private:
    const PileView& View() const { return a_.View().Piles[pile_]; }

    int pile_;
};

// What happened last on the board, shown to screen readers as a notification: they say one as it
// shows.
class StatusItem : public BoardItem {
  public:
    using BoardItem::BoardItem;

    bool isValid() const override { return true; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return a_.BoardInterface(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? a_.News() : QString();
    }
    // The status has no place of its own on the board, so it reports the whole widget: the local
    // rectangle moved by the screen position of its top-left corner.
    QRect rect() const override {
        return a_.Board().rect().translated(a_.Board().mapToGlobal(QPoint()));
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = a_.News().isEmpty();
        return s;
    }
};

// The board widget's own interface: the piles are its children, and after them the status.
class BoardAccessible : public QAccessibleWidget {
  public:
    BoardAccessible(QWidget* board, const BoardAccessibility& a)
        : QAccessibleWidget(board, QAccessible::Pane), a_(a) {}

    int childCount() const override { return PileCount + 1; }
    // Indexes 0 to PileCount - 1 are piles and PileCount is the status; Pile() answers null for
    // anything else.
    QAccessibleInterface* child(int index) const override {
        return index == PileCount ? a_.Status() : a_.Pile(index);
    }
    int indexOfChild(const QAccessibleInterface* item) const override {
        for (int k = 0; k < childCount(); ++k) {
            if (child(k) == item) return k;
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int k = 0; k < childCount(); ++k) {
            if (Contains(a_.Board(), a_.View().Piles[k].Rect, x, y)) return child(k);
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return a_.HasFocus() ? a_.Focused() : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QString::fromStdString(a_.View().Name);
        return QAccessibleWidget::text(t);
    }

  private:
    const BoardAccessibility& a_;
};

// Qt offers each factory a class name and an object. Null for any other class lets Qt go on to its
// other factories.
QAccessibleInterface* BoardAccessibleFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(BoardWidget::staticMetaObject.className())) return nullptr;
    auto* board = qobject_cast<BoardWidget*>(object);
    return board ? new BoardAccessible(board, board->Accessibility()) : nullptr;
}

}  // namespace

// The position in piles_ is the pile number, which Pile() relies on. The items have nothing to
// show until the first Sync fills the view.
BoardAccessibility::BoardAccessibility(QWidget& board, Game& game) : board_(board), g(game) {
    for (int k = 0; k < PileCount; ++k) {
        piles_.push_back(new PileItem(*this, k));
        QAccessible::registerAccessibleInterface(piles_.back());
    }
    status_ = new StatusItem(*this);
    QAccessible::registerAccessibleInterface(status_);
}

BoardAccessibility::~BoardAccessibility() {
    // The interfaces belong to Qt's cache once registered; taking them out of it deletes them.
    for (QAccessibleInterface* pile : piles_) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(pile));
    }
    for (const auto& [where, card] : cards_) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(card));
    }
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(status_));
}

bool BoardAccessibility::HasFocus() const {
    return board_.hasFocus();
}

// Qt builds this interface through the installed factory when it is first queried, then returns
// the cached one.
QAccessibleInterface* BoardAccessibility::BoardInterface() const {
    return QAccessible::queryAccessibleInterface(&board_);
}

QAccessibleInterface* BoardAccessibility::Pile(int index) const {
    return index >= 0 && index < static_cast<int>(piles_.size()) ? piles_[index] : nullptr;
}

// The map lookup adds a null entry for a new pair, and the reference fills it in place. The
// numbers are not checked against the view: an item for a card that is not there simply reports
// itself invalid.
QAccessibleInterface* BoardAccessibility::Card(int pile, int card) const {
    QAccessibleInterface*& item = cards_[{pile, card}];
    if (item == nullptr) {
        item = new CardItem(*this, pile, card);
        QAccessible::registerAccessibleInterface(item);
    }
    return item;
}

QAccessibleInterface* BoardAccessibility::Focused() const {
    if (view_.Piles.empty()) return nullptr;
    // A negative FocusCard means that the pile itself has the focus.
    return view_.FocusCard >= 0 ? Card(view_.FocusPile, view_.FocusCard) : Pile(view_.FocusPile);
}

void BoardAccessibility::Sync() {
    const uint64_t signature = BoardViewSignature(g);
    if (signature == signature_ && !focusMoved_) return;
    BoardView next = DescribeBoard(g);
    const QString news = QString::fromStdString(TakeBoardNews(g));
    // Taken, the news is gone: the next Sync compares with the board as it stands without it, so
    // it does not describe the same board again only because the news was told.
    signature_ = BoardViewSignature(g);
    // Cards that go are told gone while they still are; cards that come once they are there.
    TellGoneCards(next);
    // From here on all items read the new view, while the old one survives in `before` for the
    // comparison.
    const BoardView before = std::exchange(view_, std::move(next));
    TellChanges(before);

    const bool focusChanged = focusMoved_ || before.Piles.empty() ||
                              before.FocusPile != view_.FocusPile ||
                              before.FocusCard != view_.FocusCard;
    // Cleared even when the widget lacks the keyboard focus; the focus event is then not kept for
    // later.
    focusMoved_ = false;
    if (focusChanged && HasFocus()) Notify(Focused(), QAccessible::Focus);
    if (!news.isEmpty()) {
        // Stored before the events go out, since a listener may read the status name while
        // handling them. The name change is sent in any case, the show event only while the board
        // has the focus.
        news_ = news;
        Notify(status_, QAccessible::NameChanged);
        if (HasFocus()) Notify(status_, QAccessible::ObjectShow);
    }
}

// Works by slot, not by card identity: if a pile goes from 5 cards to 3, slots 3 and 4 are told
// gone. Their items stay in cards_ for the next cards in those slots.
void BoardAccessibility::TellGoneCards(const BoardView& next) {
    if (view_.Piles.size() != next.Piles.size()) return;  // the first view: nothing was seen
    for (size_t k = 0; k < view_.Piles.size(); ++k) {
        for (size_t c = next.Piles[k].Cards.size(); c < view_.Piles[k].Cards.size(); ++c) {
            Notify(Card(static_cast<int>(k), static_cast<int>(c)), QAccessible::ObjectDestroyed);
        }
    }
}

// Handles slots that stayed or came. For a pile growing from 3 cards to 5, slots 0 to 2 are
// compared by name and slots 3 and 4 are told created.
void BoardAccessibility::TellChanges(const BoardView& before) {
    if (before.Piles.size() != view_.Piles.size()) return;
    for (size_t k = 0; k < view_.Piles.size(); ++k) {
        const int pile = static_cast<int>(k);
        const PileView& was = before.Piles[k];
        const PileView& is = view_.Piles[k];
        if (was.Name != is.Name) Notify(Pile(pile), QAccessible::NameChanged);
        for (size_t c = 0; c < is.Cards.size(); ++c) {
            const int card = static_cast<int>(c);
            if (c >= was.Cards.size()) {
                Notify(Card(pile, card), QAccessible::ObjectCreated);
            } else if (was.Cards[c].Name != is.Cards[c].Name) {
                Notify(Card(pile, card), QAccessible::NameChanged);
            }
        }
    }
}

// The flag carries Sync past its signature test, so the focus is told again even when the board
// itself is unchanged.
void BoardAccessibility::FocusMoved() {
    focusMoved_ = true;
    Sync();
}

void InstallBoardAccessibleFactory() {
    // The static's initialiser runs once, so repeated calls install the factory a single time; the
    // comma gives the void call a value to store.
    static const bool installed = (QAccessible::installFactory(&BoardAccessibleFactory), true);
    (void)installed;
}

}  // namespace vesk
