/*
 * Turns a Qt key code into a virtual-key code by trying three sources in turn: ranges that need no
 * change, the function-key run, then a table of named keys. It keeps no state, so calls can come
 * in any order.
 */
#include "qt/key_codes.h"

#include <Qt>

#include "shell/keyboard.h"

namespace vesk {

namespace {

// Several Qt keys may share one virtual key, as Return and Enter do, so the table cannot be read
// backwards.
struct KeyPair {
    int qtKey;
    int virtualKey;
};

// Keys whose virtual-key code is not their ASCII value.
constexpr KeyPair kNamedKeys[] = {
    {Qt::Key_Backspace, 0x08},     {Qt::Key_Tab, 0x09},         {Qt::Key_Backtab, 0x09},
    {Qt::Key_Return, 0x0D},        {Qt::Key_Enter, 0x0D},       {Qt::Key_Pause, 0x13},
    {Qt::Key_Escape, 0x1B},        {Qt::Key_Space, 0x20},       {Qt::Key_PageUp, 0x21},
    {Qt::Key_PageDown, 0x22},      {Qt::Key_End, 0x23},         {Qt::Key_Home, 0x24},
    {Qt::Key_Left, 0x25},          {Qt::Key_Up, 0x26},          {Qt::Key_Right, 0x27},
    {Qt::Key_Down, 0x28},          {Qt::Key_Insert, 0x2D},      {Qt::Key_Delete, 0x2E},
    {Qt::Key_Semicolon, 0xBA},     {Qt::Key_Equal, 0xBB},       {Qt::Key_Comma, 0xBC},
    {Qt::Key_Minus, 0xBD},         {Qt::Key_Period, 0xBE},      {Qt::Key_Slash, 0xBF},
    {Qt::Key_QuoteLeft, 0xC0},     {Qt::Key_BracketLeft, 0xDB}, {Qt::Key_Backslash, 0xDC},
    {Qt::Key_BracketRight, 0xDD},  {Qt::Key_Apostrophe, 0xDE},  {Qt::Key_Shift, KeyShift},
    {Qt::Key_Control, KeyControl}, {Qt::Key_Alt, KeyAlt},       {Qt::Key_AltGr, KeyAlt},
};

// Qt's function keys run on past F24; those later ones match no table row either and end as
// KeyNone.
constexpr int kFunctionKeyCount = 24;

}  // namespace

int VirtualKeyFromQtKey(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;  // Qt uses the capitals' codes
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + kFunctionKeyCount) {
        // Both runs are consecutive, so the offset carries over: F5 is 4 past F1 and gives 0x74.
        return kVirtualKeyF1 + (qtKey - Qt::Key_F1);
    }
    for (const KeyPair& pair : kNamedKeys) {
        if (pair.qtKey == qtKey) return pair.virtualKey;
    }
    return KeyNone;
}

}  // namespace vesk
