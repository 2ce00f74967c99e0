#pragma once
// Translation of Qt key codes to the virtual-key codes the game's key handler expects.
#include <optional>

namespace vesk {

inline constexpr int kVirtualKeyF1 = 0x70;

// The virtual-key code of a Qt key (Qt::Key value): letters as upper-case ASCII, digits as
// ASCII, space 32, Escape 27, function keys from 0x70. Modifier keys alone and keys with no
// virtual-key equivalent give no code.
std::optional<int> VirtualKeyFromQtKey(int qtKey);

}  // namespace vesk
