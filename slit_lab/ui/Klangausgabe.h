#pragma once
// The sounds of the laboratory window as the window asks for them: a named sound once, a named
// sound in a loop (until the next sound), and a plain beep of a pitch for 200 ms (the ring round
// the view corners beeps at 500 Hz). The program plugs in its sound player; tests record.
// "Played only when sound is on" is decided by the caller.

#include <QString>

class TKlangausgabe {
public:
    virtual ~TKlangausgabe() = default;
    virtual void Spielen(const QString& /*name*/) {}
    virtual void Schleife(const QString& /*name*/) {}
    virtual void Piepen(int /*hertz*/) {}
};

class TKlaenge;

// The program's sound player behind the window's sound calls. The power switches' clicks
// ("Pswitch2", "pswitch3") play to the end before the program goes on.
class TKlaengeausgabe : public TKlangausgabe {
public:
    explicit TKlaengeausgabe(TKlaenge& klaenge) : k_(klaenge) {}
    void Spielen(const QString& name) override;
    void Schleife(const QString& name) override;
    void Piepen(int hertz) override;

private:
    TKlaenge& k_;
};
