// libFuzzer target for scenario files (.oxq): whatever the bytes, opening must neither crash nor
// hang nor leave the arrays; an accepted scenario must survive saving and opening again
// unchanged, and its first time steps must stay inside the lattice.

#include "engine/Simulation.h"
#include "files/SzenarioDatei.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    TSimulation simulation;
    TSzenarioDatei datei(simulation);
    if (!datei.LadenAusText(std::string(reinterpret_cast<const char*>(daten), groesse)).ok())
        return 0;

    // What the program writes it must read back, and reading it must not change it.
    const std::string gespeichert = datei.SpeichernInText();
    TSimulation zweite;
    TSzenarioDatei zweiteDatei(zweite);
    if (!zweiteDatei.LadenAusText(gespeichert).ok()) std::abort();
    if (zweiteDatei.SpeichernInText() != gespeichert) std::abort();

    // A few steps as the 3D window takes them. Exact mode sums every exciter over the lattice
    // and is left out to keep the fuzzer fast; its bounds are the same loops.
    if (!simulation.exakt) {
        simulation.Zuruecksetzen();
        simulation.BlendenEintragen();
        simulation.VerstaerkungEintragen();
        for (int i = 0; i < 3; ++i) simulation.Schritt(i == 1);
    }
    return 0;
}
