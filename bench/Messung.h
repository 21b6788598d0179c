#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <functional>
#include <vector>

// Timing, memory figures and the printed table of the benchmark.
namespace Messung {

// Minor page faults of this process so far (getrusage).
[[nodiscard]] qint64 seitenfehler();

// Measured runs: the milliseconds of each and the minor page faults it caused.
struct Reihe
{
    std::vector<double> werte;
    std::vector<qint64> fehler;

    // Runs f once, timed with QElapsedTimer; its milliseconds.
    template<typename F>
    double miss(F &&f)
    {
        const qint64 vorher = seitenfehler();
        QElapsedTimer uhr;
        uhr.start();
        f();
        const double t = double(uhr.nsecsElapsed()) / 1e6;
        werte.push_back(t);
        fehler.push_back(seitenfehler() - vorher);
        return t;
    }
};

// Milliseconds that f takes, measured with QElapsedTimer.
template<typename F>
double ms(F &&f)
{
    QElapsedTimer uhr;
    uhr.start();
    f();
    return double(uhr.nsecsElapsed()) / 1e6;
}

// Runs vorbereiten (not timed) and lauf (timed) n times.
Reihe wiederhole(int n, const std::function<void()> &vorbereiten, const std::function<void()> &lauf);

// The cost of one minor page fault in microseconds: the first touch of fresh memory.
[[nodiscard]] double seitenfehlerKosten();

[[nodiscard]] double median(std::vector<double> werte);
[[nodiscard]] double minimum(const std::vector<double> &werte);
[[nodiscard]] double maximum(const std::vector<double> &werte);
[[nodiscard]] double mittel(const std::vector<double> &werte);
// The value below which the share q (0..1) of the values lies.
[[nodiscard]] double quantil(std::vector<double> werte, double q);

// Peak and present resident set size of this process in KiB (from /proc/self/status), -1 if unknown.
[[nodiscard]] qint64 vmHwmKiB();
[[nodiscard]] qint64 vmRssKiB();
// Bytes malloc has handed out and not got back, mapped blocks included.
[[nodiscard]] qint64 heapBytes();

enum class Richtung { Keins, Hoechstens, Mindestens };

struct Ziel
{
    Richtung richtung = Richtung::Keins;
    double grenze = 0;
    [[nodiscard]] QString text() const;
    [[nodiscard]] bool erfuellt(double wert) const;
};

[[nodiscard]] inline Ziel hoechstens(double g)
{
    return {Richtung::Hoechstens, g};
}
[[nodiscard]] inline Ziel mindestens(double g)
{
    return {Richtung::Mindestens, g};
}
[[nodiscard]] inline Ziel keins()
{
    return {};
}

struct Zeile
{
    QString name;
    double best = 0;
    double median = 0;
    QString einheit;
    Ziel ziel;
    int laeufe = 1;
    QString notiz;
    qint64 fehler = -1; // median minor page faults of a run, -1: not counted
};

class Tabelle
{
public:
    // The cost of a page fault (µs) for the estimate column; 0 leaves it empty.
    void setzeSeitenfehlerKosten(double us) { m_fehlerKosten = us; }

    // Times in ms (or any unit): best is the smallest, the target is judged on the median.
    void zeiten(const QString &name, const std::vector<double> &werte, const QString &einheit, Ziel ziel,
                const QString &notiz = {});
    // Times in ms with their page faults.
    void zeiten(const QString &name, const Reihe &reihe, Ziel ziel, const QString &notiz = {});
    // Throughputs: best is the largest, the target is judged on the median.
    void raten(const QString &name, const std::vector<double> &werte, const QString &einheit, Ziel ziel,
               const QString &notiz = {});
    // One value.
    void wert(const QString &name, double wert, const QString &einheit, Ziel ziel, const QString &notiz = {});
    // A line of text between the measurements.
    void abschnitt(const QString &titel);

    // Prints the line just added to stderr, as progress.
    void meldeLetzte() const;
    void drucke() const;
    [[nodiscard]] int langsame() const;

private:
    void neu(Zeile z);
    [[nodiscard]] QString format(const Zeile &z) const;
    [[nodiscard]] QString kopf() const;

    QList<Zeile> m_zeilen;
    double m_fehlerKosten = 0;
};

[[nodiscard]] QString zahl(double wert);

} // namespace Messung
