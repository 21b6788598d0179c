#include "Austausch.h"

#include "lexicon/LexikonDatei.h"
#include "lexicon/LexikonTabelle.h"
#include "lexicon/SichereDatei.h"

#include "print/Glossar.h"

#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>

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

} // namespace

Ergebnis exportieren(const QString &lexikon, const QString &ziel, const Austauschformat::Schreibweise &weise,
                     const std::function<bool(QByteArrayView)> &ausgabe)
{
    const LexikonDatei::Gelesen gelesen = LexikonDatei::lesen(lexikon);
    if (gelesen.status != LexikonDatei::Gelesen::Status::Gelesen)
        return {false, lesefehler(gelesen.status, lexikon)};
    const Zeilenspeicher &zeilen = gelesen.inhalt.zeilen;

    std::unique_ptr<SichereDatei> datei;
    if (!ziel.isEmpty()) {
        datei = std::make_unique<SichereDatei>(ziel);
        if (!datei->oeffnen())
            return {false, u"Die Datei "_s + ziel + u" kann nicht geschrieben werden."_s};
    }
    auto weiter = [&](const QByteArray &stueck) { return datei ? datei->schreiben(stueck) : ausgabe(stueck); };
    QByteArray puffer = Austauschformat::anfang(weise);
    for (size_t i = 0; i < zeilen.size(); ++i) {
        Austauschformat::anhaengen({zeilen.utf8(i, 0), zeilen.utf8(i, 1), zeilen.utf8(i, 2), zeilen.utf8(i, 3)}, weise,
                                   puffer);
        if (puffer.size() >= Stueck) {
            if (!weiter(puffer))
                return {false, u"Die Einträge konnten nicht ausgegeben werden."_s};
            puffer.clear();
        }
    }
    if (!weiter(puffer) || (datei && !datei->abschliessen()))
        return {false, ziel.isEmpty() ? u"Die Einträge konnten nicht ausgegeben werden."_s
                                      : u"Die Datei "_s + ziel + u" konnte nicht geschrieben werden."_s};
    return {true, {}};
}

Ergebnis importieren(const Einfuhr &e)
{
    QFile quelle(e.quelle);
    if (!quelle.open(QIODevice::ReadOnly))
        return {false, u"Die Datei "_s + e.quelle + u" konnte nicht gelesen werden."_s};
    const QByteArray bytes = quelle.readAll();
    if (QFileInfo::exists(e.ziel) && !e.ersetzen)
        return {false, u"Die Datei "_s + e.ziel + u" gibt es schon; mit --ersetzen wird sie ersetzt."_s};

    Austauschformat::Eingelesen eingelesen = Austauschformat::einlesen(bytes, e.zuordnung, e.mitKopfzeile, e.trenner);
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
