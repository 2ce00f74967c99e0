#include "qt/layout_window.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

#include "dialogs/layout_controls.h"
#include "qt/device_pixels.h"
#include "qt/program_end.h"
#include "qt/surface_image.h"

namespace vesk {
namespace {

QRect PixelRect(const ControlPlace& place) {
    return QRect(TwipsToPixels(place.Left), TwipsToPixels(place.Top), TwipsToPixels(place.Width),
                 TwipsToPixels(place.Height));
}

// The named font, or the nearest one the system offers for it.
QFont FontOf(const ControlFont& font) {
    QFont f(QString::fromLatin1(font.Family));
    f.setPointSizeF(font.PointSize);
    f.setBold(font.Bold);
    return f;
}

QString Text(const std::string& text) {
    return QString::fromUtf8(text.c_str());
}

template <class W>
W* Place(W* widget, const char* name, const ControlPlace& place) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(PixelRect(place));
    return widget;
}

int Slot(LayoutList list) {
    return static_cast<int>(list);
}

}  // namespace

PreviewBox::PreviewBox(const Surface& preview, QWidget* parent)
    : QFrame(parent), preview_(preview) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(PreviewFrameWidth);
}

void PreviewBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.fillRect(inside, Qt::black);
    if (preview_.IsNull()) return;
    const WindowGrid grid = GridOfPainter(painter, inside.topLeft());
    if (ShowsOneToOne(grid, preview_.Scale)) {
        painter.drawImage(inside.topLeft(), SurfaceImage(preview_));
        return;
    }
    // On a screen of another ratio than the preview's scale, resampled as the board is.
    DrawDevicePixels(painter, grid, QRegion(0, 0, preview_.Width, preview_.Height), devicePixels_,
                     [this, &grid](const DeviceRect& rect, uint32_t* out, int stride) {
                         composer_.Compose(preview_, grid, rect, out, stride);
                     });
}

LayoutWindow::LayoutWindow(LayoutDialog& dialog, QWidget* owner) : QDialog(owner), dialog_(dialog) {
    setObjectName("frmDesign");
    // A fixed dialog border with a close button only: no minimize, maximize or help button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(TwipsToPixels(LayoutDialogWidth), TwipsToPixels(LayoutDialogHeight));
    setWindowTitle(Text(dialog.Caption));
    if (owner) CentreOn(owner);

    const QFont labelFont = FontOf(LabelFont);
    const struct {
        const char* name;
        const ControlPlace& place;
        const std::string& caption;
    } labels[] = {{"lblFront", lblFrontPlace, dialog.FrontLabel},
                  {"lblBack", lblBackPlace, dialog.BackLabel},
                  {"lblBG", lblBGPlace, dialog.BackgroundLabel}};
    for (const auto& l : labels) {
        QLabel* label = Place(new QLabel(Text(l.caption), this), l.name, l.place);
        label->setFont(labelFont);
    }

    preview_ = Place(new PreviewBox(dialog.Preview, this), "picDesign", picDesignPlace);

    const struct {
        LayoutList list;
        const char* name;
        const ControlPlace& place;
    } lists[] = {{LayoutList::Front, "lstFront", lstFrontPlace},
                 {LayoutList::Back, "lstBack", lstBackPlace},
                 {LayoutList::Background, "lstBG", lstBGPlace}};
    for (const auto& l : lists) {
        QListWidget* box = Place(new QListWidget(this), l.name, l.place);
        lists_[Slot(l.list)] = box;
        FillList(l.list);
        // A change of the selected item is the list's Click. The current item alone is no
        // choice: a list without selection gets one when it takes the focus.
        const LayoutList which = l.list;
        connect(box, &QListWidget::itemSelectionChanged, this, [this, which, box] {
            const QList<QListWidgetItem*> selected = box->selectedItems();
            const int row = selected.isEmpty() ? -1 : box->row(selected.first());
            if (row == dialog_.List(which).Selected) return;
            Run([&] { LayoutListClick(dialog_, which, row); });
        });
    }

    const QFont buttonFont = FontOf(ButtonFont);
    QPushButton* ok = Place(new QPushButton(Text(dialog.OkCaption), this), "btnOK", btnOKPlace);
    ok->setFont(buttonFont);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { Run([&] { LayoutOkClick(dialog_); }); });
    QPushButton* cancel =
        Place(new QPushButton(Text(dialog.CancelCaption), this), "btnCancel", btnCancelPlace);
    cancel->setFont(buttonFont);
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void LayoutWindow::CentreOn(const QWidget* owner) {
    // Outer frame on outer frame. Ours is not known before it is shown: take the owner's
    // decoration as the measure of what the window manager will add.
    const QRect ownerFrame = owner->frameGeometry();
    const QSize decoration = ownerFrame.size() - owner->geometry().size();
    const QSize outer = size() + decoration;
    move(ownerFrame.center() - QPoint(outer.width() / 2, outer.height() / 2));
}

QListWidget* LayoutWindow::List(LayoutList list) const {
    return lists_[Slot(list)];
}

void LayoutWindow::FillList(LayoutList list) {
    QListWidget* box = List(list);
    const LayoutListBox& model = dialog_.List(list);
    // Showing the dialog's own selection is not a choice of the user's.
    const QSignalBlocker quiet(box);
    box->clear();
    for (const std::string& item : model.Items) box->addItem(Text(item));
    box->setCurrentRow(model.Selected);
}

void LayoutWindow::reject() {
    Run([&] { LayoutCancelClick(dialog_); });
}

template <class Handler>
void LayoutWindow::Run(Handler&& handler) {
    bool ended = false;
    try {
        handler();
    } catch (const ProgramEndRequest&) {
        ended = true;  // only under a test hook: the real program has left already
    }
    preview_->update();
    // What the handler changed on the board is shown while the dialog stays up.
    if (!ended) dialog_.g.tk.UpdateWindow();
    if (ended || dialog_.Closed) done(dialog_.Closed ? Accepted : Rejected);
}

}  // namespace vesk
