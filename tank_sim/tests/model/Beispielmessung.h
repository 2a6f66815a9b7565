#pragma once
// Measuring on the simulated surface, for the tests of the shipped examples: what a teacher
// would read off the water with a ruler and a stopwatch, done on the lattice arrays.
//
// - Zeiger: the complex amplitude ("phasor") of each sample point at one frequency, fitted to
//   the displacements of a run of steps: u(t) ≈ c + Re(a·e^{iωt}). |a| is the amplitude, arg a
//   the phase. Points need not be lattice points (bilinear between the four neighbours).
// - Wellenzahl: the slope of the unwrapped phase along a row of points (k = 2π/λ).
// - Minima/Maxima of a profile, refined between samples by a parabola.
// - Quellenbild: the amplitude a set of coherent sources (exciters and mirror images) would
//   give, |Σ wₙ·e^{i(φₙ − k·dₙ)}|, for comparing node positions with the ideal picture.

#include "engine/Simulation.h"
#include "engine/WannenObjekt.h"
#include "files/Beispielkatalog.h"
#include "files/SzenarioDatei.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace beispielmessung {

using Komplex = std::complex<double>;
constexpr double Pi = std::numbers::pi;
// The wave speed the program is built on: frequenz = 1.8/lambda, so c = λ·f = 1.8 grid
// constants per second.
constexpr double C = 1.8;

struct TPunkt {
    double x = 0, y = 0; // tank coordinates
};

inline std::string DateiLesen(const std::string& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), {});
}

// The shipped file of the example, read as the program reads it and brought to the state it
// is shown in (BeispielVorlaufen).
inline std::unique_ptr<TSimulation> Gezeigt(const TBeispiel& b, const std::string& ordner) {
    auto s = std::make_unique<TSimulation>();
    TSzenarioDatei datei(*s);
    const TDateiErgebnis e = datei.LadenAusText(DateiLesen(ordner + "/" + b.datei));
    EXPECT_TRUE(e.ok()) << b.datei << ": " << e.meldung;
    EXPECT_TRUE(BeispielVorlaufen(*s, b)) << b.datei;
    return s;
}

// Displacement at a tank point (bilinear between lattice points).
inline double Hoehe(const TSimulation& s, double x, double y) {
    const int r = s.Daempfungsrand;
    const int i = int(std::floor(x)), j = int(std::floor(y));
    const double fx = x - i, fy = y - j;
    auto u = [&](int a, int b) {
        const int ia = std::clamp(a + r, 0, s.L()), jb = std::clamp(b + r, 0, s.M());
        return double(s.Auslenkung[s.aktuell][ia][jb]);
    };
    return (1 - fx) * (1 - fy) * u(i, j) + fx * (1 - fy) * u(i + 1, j) +
           (1 - fx) * fy * u(i, j + 1) + fx * fy * u(i + 1, j + 1);
}

struct TZeiger {
    std::vector<Komplex> a;       // complex amplitude per point
    std::vector<double> groesste; // largest |u| per point over the run
};

// Runs `schritte` steps and fits c + a·cos(ωt) + b·sin(ωt) at every point (least squares);
// the phasor is a − ib, so a positive travelling wave e^{i(ωt − kx)} has phase −kx.
inline TZeiger Zeiger(TSimulation& s, const std::vector<TPunkt>& punkte, int schritte,
                      double omega) {
    const std::size_t n = punkte.size();
    std::vector<double> su(n), suc(n), sus(n);
    TZeiger z;
    z.groesste.assign(n, 0.0);
    double s1 = 0, sc = 0, ss = 0, scc = 0, sss = 0, scs = 0;
    for (int k = 0; k < schritte; ++k) {
        EXPECT_TRUE(s.Schritt(false));
        const double t = s.Zeit;
        const double c = std::cos(omega * t), si = std::sin(omega * t);
        s1 += 1, sc += c, ss += si, scc += c * c, sss += si * si, scs += c * si;
        for (std::size_t p = 0; p < n; ++p) {
            const double u = Hoehe(s, punkte[p].x, punkte[p].y);
            su[p] += u, suc[p] += u * c, sus[p] += u * si;
            z.groesste[p] = std::max(z.groesste[p], std::abs(u));
        }
    }
    // Normal equations of the 3 × 3 fit, solved by Cramer's rule.
    const double m[3][3] = {{s1, sc, ss}, {sc, scc, scs}, {ss, scs, sss}};
    auto det3 = [](const double q[3][3]) {
        return q[0][0] * (q[1][1] * q[2][2] - q[1][2] * q[2][1]) -
               q[0][1] * (q[1][0] * q[2][2] - q[1][2] * q[2][0]) +
               q[0][2] * (q[1][0] * q[2][1] - q[1][1] * q[2][0]);
    };
    const double d = det3(m);
    z.a.resize(n);
    for (std::size_t p = 0; p < n; ++p) {
        const double rs[3] = {su[p], suc[p], sus[p]};
        double loes[3];
        for (int spalte = 0; spalte < 3; ++spalte) {
            double q[3][3];
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    q[i][j] = j == spalte ? rs[i] : m[i][j];
            loes[spalte] = det3(q) / d;
        }
        z.a[p] = Komplex(loes[1], -loes[2]);
    }
    return z;
}

// Steps for about `perioden` periods of frequency f (at least one step).
inline int Schritte(const TSimulation& s, double f, double perioden) {
    return std::max(1, int(std::lround(perioden / (f * s.dt))));
}

// Phase slope along equally spaced points (spacing `abstand`): least-squares slope of the
// unwrapped phase, in radians per grid constant.
inline double Phasensteigung(const std::vector<Komplex>& a, double abstand) {
    std::vector<double> phi(a.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
        phi[k] = std::arg(a[k]);
        if (k > 0) {
            while (phi[k] - phi[k - 1] > Pi)
                phi[k] -= 2 * Pi;
            while (phi[k] - phi[k - 1] < -Pi)
                phi[k] += 2 * Pi;
        }
    }
    const double n = double(a.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const double x = double(k) * abstand;
        sx += x, sy += phi[k], sxx += x * x, sxy += x * phi[k];
    }
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

// Positions (in sample units, refined by a parabola) of the local minima of a profile whose
// value lies below `anteil` times the larger of the highest values on either side within
// `umfeld` samples: nodes, not ripples.
inline std::vector<double> Minima(const std::vector<double>& w, double anteil, int umfeld) {
    std::vector<double> lagen;
    for (std::size_t k = 1; k + 1 < w.size(); ++k) {
        if (!(w[k] <= w[k - 1] && w[k] < w[k + 1])) continue;
        double links = 0, rechts = 0;
        for (int d = 1; d <= umfeld; ++d) {
            if (k >= std::size_t(d)) links = std::max(links, w[k - std::size_t(d)]);
            if (k + std::size_t(d) < w.size()) rechts = std::max(rechts, w[k + std::size_t(d)]);
        }
        if (w[k] > anteil * std::min(links, rechts)) continue;
        const double a = w[k - 1], b = w[k], c = w[k + 1];
        const double nenner = a - 2 * b + c;
        lagen.push_back(double(k) + (nenner > 0 ? 0.5 * (a - c) / nenner : 0.0));
    }
    return lagen;
}

inline std::vector<double> Maxima(const std::vector<double>& w, double anteil, int umfeld) {
    std::vector<double> negativ(w.size());
    const double oben = *std::max_element(w.begin(), w.end());
    for (std::size_t k = 0; k < w.size(); ++k)
        negativ[k] = 2 * oben - w[k];
    // A maximum of w is a minimum of 2·max − w; keep those at least `anteil` of the top.
    std::vector<double> lagen;
    for (double m : Minima(negativ, 1.0, umfeld)) {
        const std::size_t k = std::size_t(std::lround(m));
        if (w[k] >= anteil * oben) lagen.push_back(m);
    }
    return lagen;
}

// One coherent source of the ideal picture: a point (its circular wave, weight 1/√d in small
// steps, 1 in exact calculation) or a line along x (`linieY`) or y (`linieX`).
struct TQuelle {
    double x = 0, y = 0;
    double phase = 0; // degrees
    enum Art { Punkt, LinieWaagrecht, LinieSenkrecht } art = Punkt;
};

inline double Quellenbild(const std::vector<TQuelle>& quellen, double lambda, bool exakt,
                          TPunkt p) {
    const double k = 2 * Pi / lambda;
    Komplex summe = 0;
    for (const TQuelle& q : quellen) {
        double d = 0;
        switch (q.art) {
        case TQuelle::Punkt:
            d = std::hypot(p.x - q.x, p.y - q.y);
            break;
        case TQuelle::LinieWaagrecht:
            d = std::abs(p.y - q.y);
            break;
        case TQuelle::LinieSenkrecht:
            d = std::abs(p.x - q.x);
            break;
        }
        const double w = exakt || q.art != TQuelle::Punkt ? 1.0 : 1.0 / std::sqrt(std::max(d, 1.0));
        summe += w * std::polar(1.0, q.phase * Pi / 180 - k * d);
    }
    return std::abs(summe);
}

// Points on the arc around `mitte` with radius r from angle `von` to `bis` (degrees, 0 along
// +x, 90 along +y, i.e. down the tank), `anzahl` of them.
inline std::vector<TPunkt> Bogen(TPunkt mitte, double r, double von, double bis, int anzahl) {
    std::vector<TPunkt> p;
    for (int k = 0; k < anzahl; ++k) {
        const double w = (von + (bis - von) * k / (anzahl - 1)) * Pi / 180;
        p.push_back({mitte.x + r * std::cos(w), mitte.y + r * std::sin(w)});
    }
    return p;
}

// The lattice points of a straight cut, in order.
inline std::vector<TPunkt> Schnittpunkte(const TGeraderSchnitt& c) {
    std::vector<TPunkt> p;
    if (c.Horvert == 1)
        for (int y = c.y1; y <= c.y2; ++y)
            p.push_back({double(c.x1), double(y)});
    else
        for (int x = c.x1; x <= c.x2; ++x)
            p.push_back({double(x), double(c.y1)});
    return p;
}

inline std::vector<double> Betraege(const std::vector<Komplex>& a) {
    std::vector<double> w;
    for (const Komplex& z : a)
        w.push_back(std::abs(z));
    return w;
}

} // namespace beispielmessung
