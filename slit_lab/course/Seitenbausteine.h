#pragma once
// Building blocks of the course pages: the tasks several chapters set in the same way. Each
// sets the page's task, says the page's text (which empties the bubble) and only then checks
// the task, so that "das paßt ja schon" stands under the text.

#include "course/Kurs.h"

#include <cstdint>

// The user lets at least `treffer` hits arrive: he may switch the source and, since the 30th hit
// hides the theory curve, switch that back on; the experiment advances when the count is reached.
void Treffer_sammeln(TKurs& k, uint32_t treffer, const char* text);

// One display switch of the screen panel to the given state; the panel may be opened.
void Schirmschalter(TKurs& k, TAufgabe item, bool an, const char* text);

void Zoom_einstellen(TKurs& k, int32_t zoom, const char* text);

// Photo k (1..3) is taken from the screen strip k, with the source at rest.
void Foto_machen(TKurs& k, int foto, const char* text);

// Slit 1 and slit 2 open or closed; the aperture panel may be opened.
void Spalte_einstellen(TKurs& k, bool spalt1, bool spalt2, const char* text);
