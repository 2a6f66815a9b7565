#pragma once
// What the live graphs of the 3D window show ("Messpunkte"): the displacement of every
// visible observation point over the last FENSTER seconds, one sample per simulation step,
// and the present profile along a straight cut.
//
// A sample is the displacement the 3D view shows at the point, m = Auslenkung·Verstaerkung
// of the newest level, taken at the simulation's time after the step. Samples live in ring
// buffers sized once for the points and dt present (FENSTER/dt + 2 samples per point,
// contiguous); recording a step allocates nothing. Only when the observation points, their
// positions or dt change, or the time runs backwards (reset, another scenario), are the
// buffers set up anew and emptied.

#include <cstddef>
#include <cstdint>
#include <vector>

class TSimulation;
class TGeraderSchnitt;

class TMessreihen {
public:
    static constexpr float FENSTER = 20.0f; // s of history shown
    // Upper bound of samples per point (dt may be set very small): 20 s at dt = 0.001 s.
    static constexpr std::size_t MAXPROBEN = 20002;

    // Sizes the buffers for the simulation's visible observation points and dt; empties them.
    void Einrichten(const TSimulation& s);
    // One sample of every point at the simulation's present time.
    void Aufnehmen(const TSimulation& s);

    // Curves: one per visible observation point, in list order.
    int Kurven() const { return static_cast<int>(punkte_.size()); }
    // Lattice position of the point of curve k.
    int PunktX(int k) const { return punkte_[std::size_t(k)].x; }
    int PunktY(int k) const { return punkte_[std::size_t(k)].y; }
    // Samples held (the same for every curve), at most Kapazitaet().
    std::size_t Anzahl() const { return anzahl_; }
    std::size_t Kapazitaet() const { return kapazitaet_; }
    // Sample i, 0 the oldest held: its time in s and the value of curve k.
    float Zeitpunkt(std::size_t i) const { return zeiten_[Index(i)]; }
    float Wert(int k, std::size_t i) const {
        return werte_[std::size_t(k) * kapazitaet_ + Index(i)];
    }
    // Time of the newest sample (0 when empty).
    float Neueste() const { return anzahl_ ? Zeitpunkt(anzahl_ - 1) : 0.0f; }
    // Grows with every recorded sample and every set-up: a graph redraws only when it moved.
    std::uint64_t Stand() const { return stand_; }

    // The present profile along cut `c`: the displacement at each lattice point of the cut
    // (x1..x2 at y1 when horizontal, y1..y2 at x1 when vertical; points outside the lattice
    // count 0). `werte` is resized to the number of points (no allocation once it has held
    // that many).
    static void Profil(const TSimulation& s, const TGeraderSchnitt& c, std::vector<float>& werte);

private:
    struct TPunkt {
        int x, y;
    };
    std::size_t Index(std::size_t i) const {
        // The oldest sample sits at kopf_ - anzahl_ (modulo the capacity).
        return (kopf_ + kapazitaet_ - anzahl_ + i) % kapazitaet_;
    }
    bool PasstZu(const TSimulation& s) const;

    std::vector<TPunkt> punkte_;
    std::vector<float> zeiten_; // kapazitaet_
    std::vector<float> werte_;  // Kurven() x kapazitaet_, one curve after the other
    std::size_t kapazitaet_ = 0, kopf_ = 0, anzahl_ = 0;
    float dt_ = 0.0f;
    std::uint64_t stand_ = 0;
};
