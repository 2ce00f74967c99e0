#pragma once
// The layout dialog's window "frmDesign": a fixed modal dialog owned by the main window, showing
// the dialog model's texts, lists and preview and passing the user's actions to its handlers.
#include <QDialog>
#include <QFrame>
#include <cstdint>
#include <vector>

#include "dialogs/layout_dialog.h"
#include "render/window_grid.h"

class QListWidget;

namespace vesk {

// "picDesign": the preview inside a sunken frame.
class PreviewBox : public QFrame {
    Q_OBJECT
  public:
    PreviewBox(const Surface& preview, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const Surface& preview_;
    WindowComposer composer_;
    std::vector<uint32_t> devicePixels_;
};

class LayoutWindow : public QDialog {
    Q_OBJECT
  public:
    LayoutWindow(LayoutDialog& dialog, QWidget* owner);

    QListWidget* List(LayoutList list) const;
    PreviewBox* Preview() const { return preview_; }

  public slots:
    // Escape and the close button: as Cancel.
    void reject() override;

  private:
    void CentreOn(const QWidget* owner);
    void FillList(LayoutList list);
    // Runs a handler of the dialog, then refreshes the preview and closes the window once the
    // dialog is closed or the program has ended.
    template <class Handler>
    void Run(Handler&& handler);

    LayoutDialog& dialog_;
    QListWidget* lists_[3] = {nullptr, nullptr, nullptr};
    PreviewBox* preview_ = nullptr;
};

}  // namespace vesk
