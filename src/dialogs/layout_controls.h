#pragma once
// Places, sizes and fonts of the layout dialog's controls. Places are in twips, 15 to a pixel.
namespace vesk {

inline constexpr int TwipsPerPixel = 15;
inline constexpr int TwipsToPixels(int twips) {
    return twips / TwipsPerPixel;
}

struct ControlPlace {
    int Left, Top, Width, Height;  // twips
};

struct ControlFont {
    const char* Family;
    double PointSize;
    bool Bold;
};

inline constexpr ControlPlace lblFrontPlace{120, 120, 1095, 255};
inline constexpr ControlPlace lblBackPlace{1680, 120, 975, 255};
inline constexpr ControlPlace lblBGPlace{3240, 120, 1455, 255};
inline constexpr ControlPlace lstFrontPlace{120, 360, 1455, 1230};
inline constexpr ControlPlace lstBackPlace{1680, 360, 1455, 1230};
inline constexpr ControlPlace lstBGPlace{3240, 360, 1575, 3765};
inline constexpr ControlPlace picDesignPlace{120, 1680, 3015, 3015};
inline constexpr ControlPlace btnOKPlace{3240, 4200, 735, 495};
inline constexpr ControlPlace btnCancelPlace{4080, 4200, 735, 495};

// The dialog's inside: the controls' extent plus the 120-twip margin they keep from the left and
// top edges.
inline constexpr int LayoutDialogMargin = 120;
inline constexpr int LayoutDialogWidth =
    btnCancelPlace.Left + btnCancelPlace.Width + LayoutDialogMargin;
inline constexpr int LayoutDialogHeight =
    btnCancelPlace.Top + btnCancelPlace.Height + LayoutDialogMargin;

inline constexpr ControlFont LabelFont{"MS Sans Serif", 8.25, true};
inline constexpr ControlFont ButtonFont{"Arial", 8.25, true};

// The preview box has a sunken frame this many pixels wide; the preview is painted inside it.
inline constexpr int PreviewFrameWidth = 2;
inline constexpr int PreviewWidth = TwipsToPixels(picDesignPlace.Width) - 2 * PreviewFrameWidth;
inline constexpr int PreviewHeight = TwipsToPixels(picDesignPlace.Height) - 2 * PreviewFrameWidth;

}  // namespace vesk
