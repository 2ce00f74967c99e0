#pragma once
// Translation of Qt key codes to the virtual-key codes the game's key handler expects.
namespace vesk {

inline constexpr int kVirtualKeyF1 = 0x70;

// The virtual-key code of a Qt key (Qt::Key value): letters as upper-case ASCII, digits as
// ASCII, space 32, Escape 27, function keys from 0x70, Shift, Ctrl and Alt 16, 17 and 18. Keys
// with no virtual-key equivalent (shifted symbols, letters of other alphabets) give KeyNone.
int VirtualKeyFromQtKey(int qtKey);

}  // namespace vesk
