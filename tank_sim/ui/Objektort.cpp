/*
 * Addresses the objects of a TSimulation by a list and an index instead of a pointer, so an object
 * can be taken out with Herausnehmen() and later put back at the same place with Einsetzen().
 * MitListe() turns a TListe into the matching list of the simulation, and ListeDerArt() maps an
 * object's Art to its list. OrtVon() and ObjektAm() translate between pointer and place. Objects
 * can also be written to and read back from text through TLoadSave, emitters can be reordered by
 * kind, and the display names and the drawing order of all objects come from here.
 */
#include "ui/Objektort.h"

#include "engine/Simulation.h"
#include "engine/WannenObjekt.h"
#include "files/LoadSave.h"

#include <QCoreApplication>

#include <algorithm>
#include <new>
#include <utility>

namespace {

// Calls f with the list `liste` names.
template <class F> decltype(auto) MitListe(TSimulation& s, TObjektort::TListe liste, F&& f) {
    // Beobachtungspunkte, and any value not listed, fall through to the last return, so every path
    // returns. Every call of f must return the same type, because decltype(auto) takes it from
    // each return.
    switch (liste) {
    case TObjektort::Erreger:
        return f(s.Erreger);
    case TObjektort::Blenden:
        return f(s.Blenden);
    case TObjektort::Schnitte:
        return f(s.Schnitte);
    case TObjektort::Verstaerkungszonen:
        return f(s.Verstaerkungszonen);
    case TObjektort::Beobachtungspunkte:
        break;
    }
    return f(s.Beobachtungspunkte);
}

// Point emitters, parallel emitters and any unknown Art land in the emitter list through the
// default.
TObjektort::TListe ListeDerArt(int art) {
    switch (art) {
    case ArtBlendeGitter:
        return TObjektort::Blenden;
    case ArtGeraderSchnitt:
        return TObjektort::Schnitte;
    case ArtVerstaerkungszone:
        return TObjektort::Verstaerkungszonen;
    case ArtBeobachtungspunkt:
        return TObjektort::Beobachtungspunkte;
    default:
        return TObjektort::Erreger;
    }
}

} // namespace

// Returns index -1 when the object is not in the list of its kind. The const_cast is needed only
// because MitListe() takes a non-const simulation; the lambda only reads.
TObjektort OrtVon(const TSimulation& simulation, const TWannenObjekt* objekt) {
    if (!objekt) return {};
    TObjektort ort{ListeDerArt(objekt->Art), -1};
    MitListe(const_cast<TSimulation&>(simulation), ort.liste, [&](auto& liste) {
        for (std::size_t i = 0; i < liste.size(); ++i)
            if (liste[i].get() == objekt) ort.index = static_cast<int>(i);
    });
    return ort;
}

TWannenObjekt* ObjektAm(const TSimulation& simulation, TObjektort ort) {
    return MitListe(const_cast<TSimulation&>(simulation), ort.liste,
                    [&](auto& liste) -> TWannenObjekt* {
                        // Rejects index -1 from OrtVon() and any index past the end, so a stale
                        // place yields nullptr.
                        if (ort.index < 0 || ort.index >= static_cast<int>(liste.size()))
                            return nullptr;
                        return liste[static_cast<std::size_t>(ort.index)].get();
                    });
}

std::unique_ptr<TWannenObjekt> Herausnehmen(TSimulation& simulation, TObjektort ort) {
    // The place is resolved against the simulation as it is now, so it must still name the
    // intended object.
    return simulation.Entfernen(ObjektAm(simulation, ort));
}

TWannenObjekt* Einsetzen(TSimulation& simulation, TObjektort ort,
                         std::unique_ptr<TWannenObjekt> objekt) {
    // An object whose kind belongs to another list is refused. Because objekt is taken by value, a
    // refused object is destroyed when the function returns.
    if (!objekt || ListeDerArt(objekt->Art) != ort.liste) return nullptr;
    // Points the object back to this simulation before it joins the list.
    objekt->Simulation = &simulation;
    return MitListe(simulation, ort.liste, [&](auto& liste) -> TWannenObjekt* {
        using TElement = typename std::decay_t<decltype(liste)>::value_type::element_type;
        // The list holds a more specific type than TWannenObjekt, so the object is cast to it. If
        // the cast fails, nothing is inserted and the object is destroyed with objekt.
        auto* typisiert = dynamic_cast<TElement*>(objekt.get());
        if (!typisiert) return nullptr;
        // Ownership passes from objekt to the new element that emplace builds from the raw
        // pointer.
        objekt.release();
        // An index in range inserts before the element now at that index; any other index appends.
        // Example with 3 elements: index 1 inserts at position 1, while index 3 or -1 appends.
        const auto stelle =
            ort.index >= 0 && ort.index < static_cast<int>(liste.size())
                ? liste.begin() + ort.index
                : liste.end();
        liste.emplace(stelle, typisiert);
        return typisiert;
    });
}

std::vector<int> ErregerArten(const TSimulation& simulation) {
    std::vector<int> arten;
    arten.reserve(simulation.Erreger.size());
    for (const auto& e : simulation.Erreger)
        arten.push_back(e->Art);
    return arten;
}

// Rebuilds the emitter order from a list of kinds taken earlier with ErregerArten(). For each kind
// it takes the first emitter of that kind still in the list. Moved-out slots are null, hence the
// test e &&. Kinds with no emitter left are skipped, and leftover emitters follow in their old
// order. Example: arten [P, Par, P] and list [Par, P1, P2] give [P1, Par, P2].
void ErregerOrdnen(TSimulation& simulation, const std::vector<int>& arten) {
    auto& liste = simulation.Erreger;
    std::vector<std::unique_ptr<TErreger>> geordnet;
    geordnet.reserve(liste.size());
    for (const int art : arten) {
        const auto naechster = std::find_if(liste.begin(), liste.end(),
                                            [art](const auto& e) { return e && e->Art == art; });
        if (naechster == liste.end()) continue;
        geordnet.push_back(std::move(*naechster));
    }
    for (auto& e : liste)
        if (e) geordnet.push_back(std::move(e));
    liste = std::move(geordnet);
}

// Writes the object into text with its own Speichern(), the same form used for scenario files.
std::string Objekttext(TWannenObjekt& objekt) {
    TLoadSave w;
    w.OeffnenSchreibenInText();
    objekt.Speichern(w);
    return w.Geschrieben();
}

// Reads the object back from text made by Objekttext(). A load error or a failed allocation
// returns false; any other exception propagates. The flag markiert is restored on every path that
// returns.
bool ObjekttextLesen(TWannenObjekt& objekt, const std::string& text) {
    TLoadSave r;
    r.OeffnenLesenAusText(text);
    const bool markiert = objekt.markiert;
    try {
        objekt.Laden(r);
    } catch (const ELadeFehler&) {
        objekt.markiert = markiert;
        return false;
    } catch (const std::bad_alloc&) {
        objekt.markiert = markiert;
        return false;
    }
    // Reading marks nothing; the selection is the window's business.
    objekt.markiert = markiert;
    return true;
}

QString Objektname(int art, bool imSatz) {
    // Each name twice: English writes it small inside a sentence ("Undo: Place point source"),
    // German keeps the noun's capital either way.
    static constexpr const char* namen[] = {
        QT_TRANSLATE_NOOP("Objektort", "Punkterreger"),
        QT_TRANSLATE_NOOP("Objektort", "Parallelerreger"),
        QT_TRANSLATE_NOOP("Objektort", "Blende/Gitter"),
        QT_TRANSLATE_NOOP("Objektort", "Gerader Schnitt"),
        QT_TRANSLATE_NOOP("Objektort", "Verstärkungszone"),
        QT_TRANSLATE_NOOP("Objektort", "Beobachtungspunkt"),
        QT_TRANSLATE_NOOP("Objektort", "Objekt"),
    };
    struct TImSatz {
        const char* text;
        const char* kommentar;
    };
    // The disambiguation "im Satz" gives each name a second, separate translation entry with the
    // same German source text.
    static constexpr TImSatz namenImSatz[] = {
        QT_TRANSLATE_NOOP3("Objektort", "Punkterreger", "im Satz"),
        QT_TRANSLATE_NOOP3("Objektort", "Parallelerreger", "im Satz"),
        QT_TRANSLATE_NOOP3("Objektort", "Blende/Gitter", "im Satz"),
        QT_TRANSLATE_NOOP3("Objektort", "Gerader Schnitt", "im Satz"),
        QT_TRANSLATE_NOOP3("Objektort", "Verstärkungszone", "im Satz"),
        QT_TRANSLATE_NOOP3("Objektort", "Beobachtungspunkt", "im Satz"),
        QT_TRANSLATE_NOOP3("Objektort", "Objekt", "im Satz"),
    };
    // Index 6 is the fallback "Objekt", used for any Art not in the switch.
    int i = 6;
    switch (art) {
    case ArtPunktErreger:
        i = 0;
        break;
    case ArtParallelErreger:
        i = 1;
        break;
    case ArtBlendeGitter:
        i = 2;
        break;
    case ArtGeraderSchnitt:
        i = 3;
        break;
    case ArtVerstaerkungszone:
        i = 4;
        break;
    case ArtBeobachtungspunkt:
        i = 5;
        break;
    default:
        break;
    }
    return imSatz ? QCoreApplication::translate("Objektort", namenImSatz[i].text,
                                                namenImSatz[i].kommentar)
                  : QCoreApplication::translate("Objektort", namen[i]);
}

// Lists every object as a non-owning pointer in a fixed order: emitters, apertures, cuts,
// amplification zones, observation points. Apertures are left out when the simulation computes
// exactly. The pointers stay valid only while the lists are not changed.
std::vector<TWannenObjekt*> Objektfolge(const TSimulation& s) {
    std::vector<TWannenObjekt*> folge;
    const auto alle = [&](const auto& liste) {
        for (const auto& o : liste)
            folge.push_back(o.get());
    };
    alle(s.Erreger);
    if (!s.exakt) alle(s.Blenden);
    alle(s.Schnitte);
    alle(s.Verstaerkungszonen);
    alle(s.Beobachtungspunkte);
    return folge;
}
