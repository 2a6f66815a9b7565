/*
 * Returns the one function-local static state, built on first call.
 */
#include "model/Programmzustand.h"

TProgrammzustand& Programm() {
    static TProgrammzustand zustand;
    return zustand;
}
