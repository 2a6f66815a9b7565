#pragma once
// The file layer's messages about scenario files (TMeldungstext) in the language the user
// chose: every pattern through the catalogue's context "Dateimeldungen", the values filled in
// as the file layer wrote them (file names, words from the file, numbers as the file holds
// them). Under German the result is the model's own text(), character for character.

#include "files/Meldungstext.h"

#include <QString>

QString Dateimeldung(const TMeldungstext& meldung);
