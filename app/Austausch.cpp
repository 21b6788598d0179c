#include "Austausch.h"

#include "lexicon/Grossspeicher.h"
#include "lexicon/LexikonDatei.h"
#include "lexicon/LexikonTabelle.h"
#include "lexicon/SichereDatei.h"

#include "print/Glossar.h"

#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>

#include <algorithm>
#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

namespace Austausch {
namespace {

// How large a piece of the output is before it is handed on.
constexpr qsizetype Stueck = 1 << 20;

QString lesefehler(LexikonDatei::Gelesen::Status status, const QString &pfad)
{
    using S = LexikonDatei::Gelesen::Status;
    switch (status) {
    case S::Fehlt:
        return u"Die Datei "_s + pfad + u" gibt es nicht."_s;
    case S::FalscheDaten:
        return u"Die Datei "_s + pfad + u" ist keine Lexikondatei."_s;
    default:
        return u"Die Datei "_s + pfad + u" konnte nicht gelesen werden."_s;
    }
}

// A file read whole into memory from the kernel, in huge pages where it offers them: the
// file of a million entries costs a few page faults, not one every 4 KiB.
class Quelle
{
public:
    Quelle() = default;
    ~Quelle() { Grossspeicher::gib(m_daten, size_t(m_groesse)); }
    Quelle(const Quelle &) = delete;
    Quelle &operator=(const Quelle &) = delete;

    // Reads to the end, also a file that grows meanwhile or whose size is not known (a pipe).
    [[nodiscard]] bool lies(QFile &datei)
    {
        // One byte more than the file has, so that the read that finds its end needs no more room.
        platz(std::max<qint64>(datei.size(), 0) + 1);
        for (;;) {
            if (m_laenge == m_groesse)
                platz(2 * m_groesse);
            const qint64 n = datei.read(m_daten + m_laenge, m_groesse - m_laenge);
            if (n < 0)
                return false;
            if (n == 0)
                return true;
            m_laenge += n;
        }
    }
    [[nodiscard]] QByteArrayView bytes() const { return {m_daten, m_laenge}; }

private:
    void platz(qsizetype groesse)
    {
        auto *neu = static_cast<char *>(Grossspeicher::hole(size_t(groesse)));
        if (m_laenge > 0)
            std::memcpy(neu, m_daten, size_t(m_laenge));
        Grossspeicher::gib(m_daten, size_t(m_groesse));
        m_daten = neu;
        m_groesse = groesse;
    }

    char *m_daten = nullptr;
    qsizetype m_groesse = 0;
    qsizetype m_laenge = 0;
};

} // namespace

Ergebnis exportieren(const QString &lexikon, const QString &ziel, const Austauschformat::Schreibweise &weise,
                     const std::function<bool(QByteArrayView)> &ausgabe)
{
    std::unique_ptr<SichereDatei> datei;
    bool geschrieben = true;
    auto weiter = [&](const QByteArray &stueck) {
        geschrieben = datei ? datei->schreiben(stueck) : ausgabe(stueck);
        return geschrieben;
    };
    // The file is read a piece at a time, and the lines of each piece are made and written
    // while the next one is read. Nothing is written before the file is seen to be a lexicon.
    QByteArray puffer;
    bool angefangen = false;
    auto anfangen = [&] {
        if (angefangen)
            return true;
        angefangen = true;
        if (!ziel.isEmpty()) {
            datei = std::make_unique<SichereDatei>(ziel);
            if (!datei->oeffnen())
                return false;
        }
        puffer = Austauschformat::anfang(weise);
        puffer.reserve(Stueck + (64 << 10));
        return true;
    };
    bool geoeffnet = true;
    const auto status = LexikonDatei::durchlaufen(lexikon, [&](const Zeilenspeicher &zeilen) {
        if (!anfangen()) {
            geoeffnet = false;
            return false;
        }
        return zeilen.durchlaufe(0, zeilen.size(), [&](size_t i) {
            Austauschformat::anhaengen(zeilen.zeile(i), weise, puffer);
            if (puffer.size() < Stueck)
                return true;
            const bool ok = weiter(puffer);
            puffer.truncate(0);
            return ok;
        }) == zeilen.size();
    });
    using S = LexikonDatei::Gelesen::Status;
    if (status == S::Gelesen && !anfangen())
        geoeffnet = false;
    if (!geoeffnet)
        return {false, u"Die Datei "_s + ziel + u" kann nicht geschrieben werden."_s};
    if (status != S::Gelesen && status != S::Abgebrochen)
        return {false, lesefehler(status, lexikon)};
    if (status == S::Abgebrochen || !geschrieben || !weiter(puffer) || (datei && !datei->abschliessen()))
        return {false, ziel.isEmpty() ? u"Die Einträge konnten nicht ausgegeben werden."_s
                                      : u"Die Datei "_s + ziel + u" konnte nicht geschrieben werden."_s};
    return {true, {}};
}

Ergebnis importieren(const Einfuhr &e)
{
    QFile quelle(e.quelle);
    if (!quelle.open(QIODevice::ReadOnly))
        return {false, u"Die Datei "_s + e.quelle + u" konnte nicht gelesen werden."_s};
    Quelle bytes;
    if (!bytes.lies(quelle))
        return {false, u"Die Datei "_s + e.quelle + u" konnte nicht gelesen werden."_s};
    if (QFileInfo::exists(e.ziel) && !e.ersetzen)
        return {false, u"Die Datei "_s + e.ziel + u" gibt es schon; mit --ersetzen wird sie ersetzt."_s};

    Austauschformat::Eingelesen eingelesen =
        Austauschformat::einlesen(bytes.bytes(), e.zuordnung, e.mitKopfzeile, e.trenner);
    if (!eingelesen.fehler.isEmpty())
        return {false, u"Zeile %1: "_s.arg(eingelesen.fehlerzeile) + eingelesen.fehler};
    const qsizetype n = qsizetype(eingelesen.zeilen.size());

    LexikonTabelle tabelle;
    tabelle.ersetzeAlle(std::move(eingelesen.zeilen));
    const LexikonDatei::Gesichert gesichert = LexikonDatei::schreiben(e.ziel, tabelle);
    if (!gesichert.ok())
        return {false, u"Die Datei "_s + e.ziel + u" konnte nicht geschrieben werden."_s};

    QString meldung = n == 1 ? u"1 Eintrag übernommen."_s : u"%1 Einträge übernommen."_s.arg(n);
    if (!eingelesen.abgelehnt.isEmpty()) {
        meldung += u" Nicht übernommen:"_s;
        for (const Austauschformat::Abgelehnt &a : eingelesen.abgelehnt)
            meldung += u"\nZeile %1: %2"_s.arg(a.zeile).arg(a.grund);
    }
    return {true, meldung};
}

Ergebnis alsPdf(const QString &lexikon, const QString &ziel)
{
    const LexikonDatei::Gelesen gelesen = LexikonDatei::lesen(lexikon);
    if (gelesen.status != LexikonDatei::Gelesen::Status::Gelesen)
        return {false, lesefehler(gelesen.status, lexikon)};
    const Zeilenspeicher &zeilen = gelesen.inhalt.zeilen;
    QList<Eintrag> eintraege;
    eintraege.reserve(qsizetype(zeilen.size()));
    for (size_t i = 0; i < zeilen.size(); ++i)
        eintraege.append(zeilen.eintrag(i));
    // Written beside the target and put in its place when whole, as every file of the program.
    const QString zwischen = ziel + u".~teil"_s;
    bool ok = false;
    {
        QPdfWriter pdf(zwischen);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setTitle(QFileInfo(lexikon).completeBaseName());
        pdf.setCreator(u"Dorvak"_s);
        ok = Glossar::drucken(pdf, eintraege, QFileInfo(lexikon).fileName()).ok;
    }
    if (!ok || !QFileInfo(zwischen).isFile()) {
        QFile::remove(zwischen);
        return {false, u"Die Datei "_s + ziel + u" konnte nicht geschrieben werden."_s};
    }
    QFile::remove(ziel);
    if (!QFile::rename(zwischen, ziel)) {
        QFile::remove(zwischen);
        return {false, u"Die Datei "_s + ziel + u" konnte nicht geschrieben werden."_s};
    }
    return {true, {}};
}

} // namespace Austausch
