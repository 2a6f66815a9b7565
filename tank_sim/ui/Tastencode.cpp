/*
 * Turns a Qt key event into the Windows virtual-key code shown in the design window's caption.
 * Letters and main-row digits keep Qt's numbers, and keypad digits and function keys are computed
 * by offset. A switch covers named keys, with the keypad flag choosing between the keypad and
 * main-keyboard codes for plus, minus and slash. Any key not handled falls back to the platform's
 * native virtual key.
 */
#include "ui/Tastencode.h"

#include <QKeyEvent>

// Windows virtual-key codes: the caption shows the code a key press reports, and the users of
// this program (and its help text) know those numbers, e.g. 37 for arrow left.
int VirtuellerTastencode(const QKeyEvent* ev) {
    const int k = ev->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k; // 65..90, same as Qt
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return (ev->modifiers() & Qt::KeypadModifier) ? 96 + (k - Qt::Key_0) : k;
    // The function keys run on from 112: F1 gives 112, F5 gives 116.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Print:
        return 44;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Meta:
        return 91;
    case Qt::Key_Menu:
        return 93;
    case Qt::Key_Asterisk:
        return 106;
    // The same key value gives a different code depending on whether it came from the keypad, e.g.
    // plus is 107 on the keypad and 187 otherwise.
    case Qt::Key_Plus:
        return (ev->modifiers() & Qt::KeypadModifier) ? 107 : 187;
    case Qt::Key_Minus:
        return (ev->modifiers() & Qt::KeypadModifier) ? 109 : 189;
    case Qt::Key_Slash:
        return (ev->modifiers() & Qt::KeypadModifier) ? 111 : 191;
    case Qt::Key_NumLock:
        return 144;
    case Qt::Key_ScrollLock:
        return 145;
    case Qt::Key_Comma:
        return 188;
    case Qt::Key_Period:
        return 190;
    case Qt::Key_Semicolon:
        return 186;
    case Qt::Key_Equal:
        return 187;
    case Qt::Key_NumberSign:
        return 191;
    // These are the umlauts and ß of a German layout, mapped onto the OEM key codes of the keys
    // that produce them there.
    case Qt::Key_Odiaeresis:
        return 192;
    case Qt::Key_ssharp:
        return 219;
    case Qt::Key_Udiaeresis:
        return 186;
    case Qt::Key_Adiaeresis:
        return 222;
    // Less and greater share one key on that layout, so both give the same code.
    case Qt::Key_Less:
    case Qt::Key_Greater:
        return 226;
    default:
        break;
    }
    // Anything else: the platform's own code, which at least tells keys apart.
    return static_cast<int>(ev->nativeVirtualKey());
}
