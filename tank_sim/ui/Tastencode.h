#pragma once
// The number the design window shows in its caption for a key press: the key codes this
// program's users and its help text know (Windows virtual-key codes, e.g. 37 for arrow left).

class QKeyEvent;

int VirtuellerTastencode(const QKeyEvent* ev);
