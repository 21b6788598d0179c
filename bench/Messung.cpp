#include "Messung.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <malloc.h>
#include <numeric>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace Messung {

qint64 seitenfehler()
{
    rusage r{};
    if (getrusage(RUSAGE_SELF, &r) != 0)
        return 0;
    return qint64(r.ru_minflt);
}

Reihe wiederhole(int n, const std::function<void()> &vorbereiten, const std::function<void()> &lauf)
{
    Reihe reihe;
    for (int k = 0; k < n; ++k) {
        if (vorbereiten)
            vorbereiten();
        reihe.miss(lauf);
    }
    return reihe;
}

double seitenfehlerKosten()
{
    constexpr size_t Groesse = size_t(64) << 20;
    const long seite = sysconf(_SC_PAGESIZE);
    std::vector<double> kosten;
    for (int k = 0; k < 3; ++k) {
        void *p = mmap(nullptr, Groesse, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            return 0;
        auto *bytes = static_cast<volatile char *>(p);
        const qint64 vorher = seitenfehler();
        const double t = ms([&] {
            for (size_t i = 0; i < Groesse; i += size_t(seite))
                bytes[i] = 1;
        });
        const qint64 fehler = seitenfehler() - vorher;
        munmap(p, Groesse);
        if (fehler > 0)
            kosten.push_back(t * 1000.0 / double(fehler));
    }
    return median(kosten);
}

double median(std::vector<double> werte)
{
    if (werte.empty())
        return 0;
    std::sort(werte.begin(), werte.end());
    const size_t m = werte.size() / 2;
    return werte.size() % 2 ? werte[m] : (werte[m - 1] + werte[m]) / 2;
}

double minimum(const std::vector<double> &werte)
{
    return werte.empty() ? 0 : *std::min_element(werte.begin(), werte.end());
}

double maximum(const std::vector<double> &werte)
{
    return werte.empty() ? 0 : *std::max_element(werte.begin(), werte.end());
}

double mittel(const std::vector<double> &werte)
{
    return werte.empty() ? 0 : std::accumulate(werte.begin(), werte.end(), 0.0) / double(werte.size());
}

double quantil(std::vector<double> werte, double q)
{
    if (werte.empty())
        return 0;
    std::sort(werte.begin(), werte.end());
    const auto k = size_t(std::clamp(q, 0.0, 1.0) * double(werte.size() - 1) + 0.5);
    return werte[std::min(k, werte.size() - 1)];
}

namespace {

qint64 statusFeld(QLatin1StringView feld)
{
    QFile f(u"/proc/self/status"_s);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QByteArray alles = f.readAll();
    for (const QByteArray &zeile : alles.split('\n')) {
        if (!zeile.startsWith(QByteArrayView(feld.data(), feld.size())))
            continue;
        QByteArray rest = zeile.sliced(feld.size()).trimmed();
        if (rest.endsWith("kB"))
            rest.chop(2);
        bool ok = false;
        const qint64 kib = rest.trimmed().toLongLong(&ok);
        return ok ? kib : -1;
    }
    return -1;
}

} // namespace

qint64 vmHwmKiB()
{
    return statusFeld(QLatin1StringView("VmHWM:"));
}

qint64 heapBytes()
{
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks) + qint64(m.hblkhd);
}

qint64 vmRssKiB()
{
    return statusFeld(QLatin1StringView("VmRSS:"));
}

QString zahl(double wert)
{
    const double a = std::fabs(wert);
    if (a >= 1e7)
        return QString::number(wert, 'e', 2);
    if (a >= 100)
        return QString::number(wert, 'f', 0);
    if (a >= 10)
        return QString::number(wert, 'f', 1);
    if (a >= 1)
        return QString::number(wert, 'f', 2);
    return QString::number(wert, 'f', 3);
}

QString Ziel::text() const
{
    switch (richtung) {
    case Richtung::Hoechstens:
        return u"≤ "_s + zahl(grenze);
    case Richtung::Mindestens:
        return u"≥ "_s + zahl(grenze);
    case Richtung::Keins:
        break;
    }
    return u"-"_s;
}

bool Ziel::erfuellt(double wert) const
{
    switch (richtung) {
    case Richtung::Hoechstens:
        return wert <= grenze;
    case Richtung::Mindestens:
        return wert >= grenze;
    case Richtung::Keins:
        break;
    }
    return true;
}

void Tabelle::neu(Zeile z)
{
    m_zeilen.append(std::move(z));
    meldeLetzte();
}

void Tabelle::zeiten(const QString &name, const std::vector<double> &werte, const QString &einheit, Ziel ziel,
                     const QString &notiz)
{
    neu({name, minimum(werte), median(werte), einheit, ziel, int(werte.size()), notiz});
}

void Tabelle::zeiten(const QString &name, const Reihe &reihe, Ziel ziel, const QString &notiz)
{
    std::vector<double> fehler(reihe.fehler.begin(), reihe.fehler.end());
    Zeile z{name, minimum(reihe.werte), median(reihe.werte), u"ms"_s, ziel, int(reihe.werte.size()), notiz};
    z.fehler = qint64(median(fehler));
    neu(z);
}

void Tabelle::raten(const QString &name, const std::vector<double> &werte, const QString &einheit, Ziel ziel,
                    const QString &notiz)
{
    neu({name, maximum(werte), median(werte), einheit, ziel, int(werte.size()), notiz});
}

void Tabelle::wert(const QString &name, double w, const QString &einheit, Ziel ziel, const QString &notiz)
{
    neu({name, w, w, einheit, ziel, 1, notiz});
}

void Tabelle::abschnitt(const QString &titel)
{
    Zeile z;
    z.name = titel;
    z.laeufe = 0;
    m_zeilen.append(z);
    std::fprintf(stderr, "-- %s\n", titel.toUtf8().constData());
}

namespace {
constexpr int NameBreite = 46;
}

QString Tabelle::format(const Zeile &z) const
{
    if (z.laeufe == 0)
        return QString(u"\n"_s + z.name);
    QString status;
    if (z.ziel.richtung != Richtung::Keins)
        status = z.ziel.erfuellt(z.median) ? u"ok"_s : u"SLOW"_s;
    QString fehler;
    QString fehlerZeit;
    if (z.fehler >= 0) {
        fehler = QString::number(z.fehler);
        if (m_fehlerKosten > 0)
            fehlerZeit = zahl(double(z.fehler) * m_fehlerKosten / 1000.0);
    }
    QString zeile =
        z.name.leftJustified(NameBreite) + zahl(z.best).rightJustified(10) + zahl(z.median).rightJustified(10) + u"  "_s
        + z.einheit.leftJustified(9) + z.ziel.text().leftJustified(11) + status.leftJustified(5)
        + QString::number(z.laeufe).rightJustified(4) + fehler.rightJustified(8) + fehlerZeit.rightJustified(8);
    if (!z.notiz.isEmpty())
        zeile += u"  "_s + z.notiz;
    return zeile;
}

QString Tabelle::kopf() const
{
    return u"measurement"_s.leftJustified(NameBreite) + u"best"_s.rightJustified(10) + u"median"_s.rightJustified(10)
           + u"  "_s + u"unit"_s.leftJustified(9) + u"target"_s.leftJustified(11) + u"stat"_s.leftJustified(5)
           + u"runs"_s.rightJustified(4) + u"faults"_s.rightJustified(8) + u"pf ms"_s.rightJustified(8) + u"  note"_s;
}

void Tabelle::meldeLetzte() const
{
    if (!m_zeilen.isEmpty())
        std::fprintf(stderr, "%s\n", format(m_zeilen.back()).toUtf8().constData());
    std::fflush(stderr);
}

void Tabelle::drucke() const
{
    const QString k = kopf();
    std::printf("%s\n%s\n", k.toUtf8().constData(), QString(k.size(), u'-').toUtf8().constData());
    for (const Zeile &z : m_zeilen)
        std::printf("%s\n", format(z).toUtf8().constData());
    std::fflush(stdout);
}

int Tabelle::langsame() const
{
    return int(std::count_if(m_zeilen.begin(), m_zeilen.end(), [](const Zeile &z) {
        return z.laeufe > 0 && z.ziel.richtung != Richtung::Keins && !z.ziel.erfuellt(z.median);
    }));
}

} // namespace Messung
