#pragma once
// Marks a text for the translation catalogue in code that must not depend on Qt (the model
// libraries). lupdate reads the marker from the source; the program shows the text through
// QCoreApplication::translate(kontext, text), which finds the English form when it is chosen.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(kontext, text) text
#endif
// The same for a text with singular and plural forms ("%n Photon(en)"), translated with a count.
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(kontext, text) text
#endif
