#include "history/Wiederherstellung.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLocale>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr QLatin1StringView Endung{".wiederherstellung"};
constexpr quint32 Kennung = 0x44575231; // "DWR1"
constexpr int Fassung = 1;
// How many changes the offer after a crash describes.
constexpr int BeschriebeneAenderungen = 8;
// How much of a text the description of a change shows.
constexpr qsizetype Gezeigt = 60;

// What a recorded change does.
enum class Art : quint8 {
    Zelle = 1,     // a cell gets a new text
    Einfuegen = 2, // rows come in at places
    Entfernen = 3, // rows at places go
    Umordnung = 4, // the rows get a new order
    Stand = 5,     // whether the table now differs from its base
    Ziel = 6,      // the file the window would save to
};

// FNV-1a, 64 bits: whether a recorded change is whole, and whether a cell holds what a
// change expects there.
quint64 pruefsumme(QByteArrayView bytes)
{
    quint64 h = 14695981039346656037ull;
    for (const char c : bytes) {
        h ^= uchar(c);
        h *= 1099511628211ull;
    }
    return h;
}

quint64 textSumme(QStringView text)
{
    return pruefsumme(QByteArrayView(reinterpret_cast<const char *>(text.data()), text.size() * 2));
}

// The streams of the record keep one version of the format.
class Strom : public QDataStream
{
public:
    Strom(QByteArray *bytes, QIODevice::OpenMode modus) : QDataStream(bytes, modus) { setVersion(Qt_6_4); }
};

// A change in its frame: its length and its check sum, then its bytes. A frame cut short
// by a crash fails its check and ends the record there.
QByteArray gerahmt(const QByteArray &inhalt)
{
    QByteArray rahmen;
    Strom s(&rahmen, QIODevice::WriteOnly);
    s << quint32(inhalt.size()) << pruefsumme(inhalt);
    return rahmen + inhalt;
}

void schreibeLaeufe(QDataStream &s, const std::vector<Zeilenaenderung::Lauf> &laeufe)
{
    s << quint32(laeufe.size());
    for (const auto &l : laeufe)
        s << l.erste << l.anzahl;
}

bool leseLaeufe(QDataStream &s, std::vector<Zeilenaenderung::Lauf> &laeufe)
{
    quint32 n = 0;
    s >> n;
    if (s.status() != QDataStream::Ok || n > (1u << 31))
        return false;
    laeufe.clear();
    for (quint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
        Zeilenaenderung::Lauf l;
        s >> l.erste >> l.anzahl;
        laeufe.push_back(l);
    }
    return s.status() == QDataStream::Ok;
}

QString gekuerzt(QString text)
{
    text.replace(u'\n', u' ');
    if (text.size() > Gezeigt)
        text = text.left(Gezeigt) + u'…';
    return text;
}

QString spaltenname(int column)
{
    static const char16_t *const namen[] = {u"Begriff", u"deutsch", u"Art", u"englisch"};
    return column >= 0 && column < 4 ? QString::fromUtf16(namen[column]) : QString::number(column);
}

// The recorded changes one by one, as long as they are whole.
template<typename F>
void jedeAenderung(const QByteArray &schritte, F &&jede)
{
    qsizetype pos = 0;
    while (pos + 12 <= schritte.size()) {
        quint32 laenge = 0;
        quint64 summe = 0;
        QByteArray rahmen = schritte.mid(pos, 12);
        Strom s(&rahmen, QIODevice::ReadOnly);
        s >> laenge >> summe;
        if (qsizetype(laenge) > schritte.size() - pos - 12)
            return;
        const QByteArray inhalt = schritte.mid(pos + 12, laenge);
        if (pruefsumme(inhalt) != summe)
            return;
        if (!jede(inhalt))
            return;
        pos += 12 + qsizetype(laenge);
    }
}

// The whole changes at the start of schritte: the bytes up to the first one cut short.
qsizetype ganzeLaenge(const QByteArray &schritte)
{
    qsizetype laenge = 0;
    jedeAenderung(schritte, [&](const QByteArray &inhalt) {
        laenge += 12 + inhalt.size();
        return true;
    });
    return laenge;
}

} // namespace

// The record's file as the writing thread holds it.
struct Wiederherstellung::Schreiber
{
    QString pfad;
    int fd = -1;

    ~Schreiber() { schliessen(); }

    void schliessen()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }

    // Appends bytes (a new file with them when neu) and puts them on the disk.
    void schreibe(const QByteArray &bytes, bool neu)
    {
        if (neu)
            schliessen();
        if (fd < 0) {
            const QByteArray name = QFile::encodeName(pfad);
            fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (neu ? O_TRUNC : 0), 0600);
            if (fd < 0)
                return; // without a record the program works on; only a crash would lose more
        }
        qsizetype geschrieben = 0;
        while (geschrieben < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.constData() + geschrieben, size_t(bytes.size() - geschrieben));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return;
            geschrieben += n;
        }
        (void)::fdatasync(fd);
    }

    void entferne()
    {
        schliessen();
        (void)::unlink(QFile::encodeName(pfad).constData());
    }
};

namespace {

QString &gesetzterOrdner()
{
    static QString ordner;
    return ordner;
}

} // namespace

QString Wiederherstellung::ordner()
{
    if (!gesetzterOrdner().isEmpty())
        return gesetzterOrdner();
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(u"Wiederherstellung"_s);
}

void Wiederherstellung::setzeOrdner(const QString &ordner)
{
    gesetzterOrdner() = ordner;
}

Wiederherstellung::Wiederherstellung(const QString &ordner, const LexikonTabelle &tabelle, Verlauf &verlauf,
                                     QObject *parent)
    : QObject(parent), m_tabelle(tabelle), m_verlauf(verlauf), m_schreiber(std::make_shared<Schreiber>())
{
    static std::atomic<int> zaehler{0};
    m_pfad = QDir(ordner).filePath(
        u"%1-%2-%3"_s.arg(QDateTime::currentMSecsSinceEpoch()).arg(QCoreApplication::applicationPid()).arg(zaehler++)
        + Endung);
    m_schreiber->pfad = m_pfad;
    m_sperre = std::make_unique<QLockFile>(m_pfad + u".lock"_s);
    // Taken with the first record and held as long as the window lives, however long.
    m_sperre->setStaleLockTime(0);
    m_faden.setMaxThreadCount(1);
    m_zeitgeber.setSingleShot(true);
    m_zeitgeber.setInterval(2000);
    connect(&m_zeitgeber, &QTimer::timeout, this, &Wiederherstellung::schreibeVorgemerkte);
    m_verlauf.setzeBeobachter(this);
}

Wiederherstellung::~Wiederherstellung()
{
    m_verlauf.setzeBeobachter(nullptr);
    if (m_behalten) {
        jetztSchreiben();
    } else {
        auto schreiber = m_schreiber;
        m_faden.start([schreiber] { schreiber->entferne(); });
    }
    m_faden.waitForDone();
}

QByteArray Wiederherstellung::kopf() const
{
    QByteArray k;
    Strom s(&k, QIODevice::WriteOnly);
    s << Kennung << qint32(Fassung) << m_basis << m_basisStand.vorhanden << m_basisStand.groesse
      << m_basisStand.geaendertNs << m_basisStand.geraet << m_basisStand.inode << m_zieldatei
      << QSysInfo::machineHostName() << qint64(QCoreApplication::applicationPid());
    return gerahmt(k);
}

void Wiederherstellung::neueBasis(const QString &datei, const LexikonDatei::Stand &stand)
{
    m_basis = datei;
    m_basisStand = stand;
    m_zieldatei = datei;
    m_basisBekannt = true;
    m_veraendert = false;
    m_geschriebenVeraendert = false;
    verwerfen();
}

void Wiederherstellung::verwerfen()
{
    m_zeitgeber.stop();
    m_offen.clear();
    m_tippenAb = -1;
    if (m_kopfGeschrieben) {
        m_kopfGeschrieben = false;
        auto schreiber = m_schreiber;
        m_faden.start([schreiber] { schreiber->entferne(); });
    }
}

void Wiederherstellung::setzeZieldatei(const QString &datei)
{
    if (datei == m_zieldatei)
        return;
    m_zieldatei = datei;
    QByteArray e;
    Strom s(&e, QIODevice::WriteOnly);
    s << quint8(Art::Ziel) << datei;
    m_offen += gerahmt(e);
    m_tippenAb = -1;
}

void Wiederherstellung::setzeVeraendert(bool veraendert)
{
    if (veraendert == m_veraendert)
        return;
    // Written with the changes, after them.
    m_veraendert = veraendert;
    if (!m_zeitgeber.isActive())
        m_zeitgeber.start();
}

void Wiederherstellung::neuerInhalt()
{
    // The rows the changes referred to are gone; the window names the new base next.
    m_basisBekannt = false;
    m_offen.clear();
    m_tippenAb = -1;
}

void Wiederherstellung::angewandt(const Aenderung &aenderung, bool zurueck)
{
    if (!m_basisBekannt)
        return;
    QByteArray e;
    Strom s(&e, QIODevice::WriteOnly);
    if (const auto *z = std::get_if<Zellenaenderung>(&aenderung)) {
        const QString &vorher = zurueck ? z->neu : z->alt;
        const QString &nachher = zurueck ? z->alt : z->neu;
        // Typing into one cell is recorded as its last text, checked against the text
        // before the first key.
        const bool weiterGetippt = m_tippenAb >= 0 && m_tippenZeile == z->row && m_tippenSpalte == z->column;
        const quint64 summe = weiterGetippt ? m_tippenVorher : textSumme(vorher);
        if (weiterGetippt)
            m_offen.truncate(m_tippenAb);
        s << quint8(Art::Zelle) << qint64(z->row) << qint32(z->column) << summe;
        s << nachher << m_tabelle.anfang(z->row, 0, Gezeigt + 1);
        const qsizetype ab = m_offen.size();
        vormerken(e);
        m_tippenAb = ab;
        m_tippenZeile = z->row;
        m_tippenSpalte = z->column;
        m_tippenVorher = summe;
        return;
    }
    if (const auto *z = std::get_if<Zeilenaenderung>(&aenderung)) {
        const bool hinein = z->eingefuegt != zurueck;
        s << quint8(hinein ? Art::Einfuegen : Art::Entfernen);
        schreibeLaeufe(s, z->stellen);
        if (hinein) {
            // The rows stand at their places now: their text as the table holds it.
            const Zeilenspeicher &zeilen = m_tabelle.zeilen();
            for (const auto &l : z->stellen) {
                for (quint32 i = l.erste; i < l.erste + l.anzahl && i < zeilen.size(); ++i) {
                    const Zeilenspeicher::Zeile &r = zeilen.zeile(i);
                    s << QByteArray::fromRawData(r.text, qsizetype(r.bytes));
                }
            }
        }
    } else if (const auto *u = std::get_if<Umordnung>(&aenderung)) {
        s << quint8(Art::Umordnung) << zurueck << quint32(u->reihenfolge.size());
        s.writeRawData(reinterpret_cast<const char *>(u->reihenfolge.data()),
                       int(u->reihenfolge.size() * sizeof(quint32)));
    }
    vormerken(e);
}

void Wiederherstellung::vormerken(QByteArray eintrag)
{
    m_tippenAb = -1;
    m_offen += gerahmt(eintrag);
    if (!m_zeitgeber.isActive())
        m_zeitgeber.start();
}

void Wiederherstellung::schreibeVorgemerkte()
{
    m_zeitgeber.stop();
    if (!m_basisBekannt)
        return;
    // Every write ends with whether the table then differs from its base.
    if (!m_offen.isEmpty() || m_veraendert != m_geschriebenVeraendert) {
        QByteArray e;
        Strom s(&e, QIODevice::WriteOnly);
        s << quint8(Art::Stand) << m_veraendert;
        m_offen += gerahmt(e);
        m_geschriebenVeraendert = m_veraendert;
    }
    if (m_offen.isEmpty())
        return;
    if (m_zielfrage)
        setzeZieldatei(m_zielfrage());
    // The first changes since the base start a new file, with the header. The folder and
    // the lock come with the first record: a program without changes writes nothing there.
    // Without the lock, another start could take the record of a running window for one
    // left by a crash: nothing is written.
    const bool neu = !m_kopfGeschrieben;
    if (!m_sperre->isLocked()) {
        (void)QDir().mkpath(QFileInfo(m_pfad).absolutePath());
        if (!m_sperre->tryLock(0))
            return;
    }
    const QByteArray bytes = neu ? kopf() + m_offen : m_offen;
    m_offen.clear();
    m_tippenAb = -1;
    m_kopfGeschrieben = true;
    auto schreiber = m_schreiber;
    m_faden.start([schreiber, bytes, neu] { schreiber->schreibe(bytes, neu); });
}

void Wiederherstellung::jetztSchreiben()
{
    schreibeVorgemerkte();
    m_faden.waitForDone();
}

std::vector<Wiederherstellung::Fund> Wiederherstellung::verwaiste(const QString &ordner)
{
    std::vector<Fund> funde;
    const QDir d(ordner);
    // A window that ended without changes to record leaves at most its lock behind.
    for (const QFileInfo &info : d.entryInfoList({u"*"_s + Endung + u".lock"_s}, QDir::Files | QDir::Hidden)) {
        const QString aufzeichnung = info.filePath().chopped(5);
        if (QFileInfo::exists(aufzeichnung))
            continue;
        QLockFile sperre(info.filePath());
        sperre.setStaleLockTime(0);
        if (sperre.tryLock(0))
            sperre.unlock();
    }
    for (const QFileInfo &info : d.entryInfoList({u"*"_s + Endung}, QDir::Files, QDir::Time)) {
        auto sperre = std::make_shared<QLockFile>(info.filePath() + u".lock"_s);
        sperre->setStaleLockTime(0);
        // Locked by a running program: its record is in use. A lock of a gone one is taken over.
        if (!sperre->tryLock(0))
            continue;
        Fund f;
        f.pfad = info.filePath();
        f.sperre = sperre;
        f.zuletzt = info.lastModified();
        QFile datei(f.pfad);
        if (!datei.open(QIODevice::ReadOnly))
            continue;
        QByteArray alles = datei.readAll();
        bool erster = true;
        qsizetype nachKopf = 0;
        jedeAenderung(alles, [&](const QByteArray &inhalt) {
            QByteArray b = inhalt;
            Strom s(&b, QIODevice::ReadOnly);
            if (erster) {
                erster = false;
                quint32 kennung = 0;
                qint32 fassung = 0;
                s >> kennung >> fassung;
                if (kennung != Kennung)
                    return false;
                if (fassung != Fassung) {
                    f.andereFassung = true; // another version of the program may read it
                    return false;
                }
                s >> f.basis >> f.basisStand.vorhanden >> f.basisStand.groesse >> f.basisStand.geaendertNs
                    >> f.basisStand.geraet >> f.basisStand.inode >> f.zieldatei;
                f.lesbar = s.status() == QDataStream::Ok;
                nachKopf = 12 + inhalt.size();
                return f.lesbar;
            }
            quint8 art = 0;
            s >> art;
            switch (Art(art)) {
            case Art::Stand:
                s >> f.veraendert;
                return true;
            case Art::Ziel:
                s >> f.zieldatei;
                return true;
            case Art::Zelle: {
                qint64 row = 0;
                qint32 column = 0;
                quint64 summe = 0;
                QString neu, begriff;
                s >> row >> column >> summe >> neu >> begriff;
                f.veraendert = true;
                ++f.aenderungen;
                if (f.beschreibung.size() < BeschriebeneAenderungen)
                    f.beschreibung << u"Zeile %1 (%2), %3: „%4“"_s.arg(row + 1).arg(gekuerzt(begriff),
                                                                                    spaltenname(column), gekuerzt(neu));
                return true;
            }
            case Art::Einfuegen:
            case Art::Entfernen: {
                std::vector<Zeilenaenderung::Lauf> laeufe;
                (void)leseLaeufe(s, laeufe);
                qint64 n = 0;
                for (const auto &l : laeufe)
                    n += l.anzahl;
                f.veraendert = true;
                ++f.aenderungen;
                if (f.beschreibung.size() < BeschriebeneAenderungen)
                    f.beschreibung << (Art(art) == Art::Einfuegen ? u"%1 Zeilen eingefügt"_s : u"%1 Zeilen gelöscht"_s)
                                          .arg(QLocale().toString(n));
                return true;
            }
            case Art::Umordnung:
                ++f.aenderungen;
                if (f.beschreibung.size() < BeschriebeneAenderungen)
                    f.beschreibung << u"Zeilen neu geordnet"_s;
                return true;
            }
            return false;
        });
        if (f.lesbar) {
            f.schritte = alles.mid(nachKopf);
            f.schritte.truncate(ganzeLaenge(f.schritte));
        }
        funde.push_back(std::move(f));
    }
    return funde;
}

void Wiederherstellung::entferne(const Fund &fund)
{
    (void)QFile::remove(fund.pfad);
    if (fund.sperre)
        fund.sperre->unlock();
}

void Wiederherstellung::uebernimm(const Fund &fund)
{
    m_zeitgeber.stop();
    m_basis = fund.basis;
    m_basisStand = fund.basisStand;
    m_zieldatei = fund.zieldatei;
    m_basisBekannt = true;
    m_veraendert = fund.veraendert;
    m_geschriebenVeraendert = fund.veraendert;
    m_tippenAb = -1;
    m_kopfGeschrieben = false;
    m_offen = fund.schritte;
    jetztSchreiben();
}

bool Wiederherstellung::anwenden(const QByteArray &schritte, Zeilenspeicher &zeilen, QString *fehler)
{
    // Applied to a copy of the records: a change that does not fit leaves the rows as they were.
    Zeilenspeicher::Zeilen saetze = zeilen.zeilen();
    QString grund;
    auto passtNicht = [&](const QString &warum) {
        grund = warum;
        return false;
    };
    qint64 nummer = 0;
    jedeAenderung(schritte, [&](const QByteArray &inhalt) {
        ++nummer;
        QByteArray b = inhalt;
        Strom s(&b, QIODevice::ReadOnly);
        quint8 art = 0;
        s >> art;
        switch (Art(art)) {
        case Art::Stand:
        case Art::Ziel:
            return true;
        case Art::Zelle: {
            qint64 row = 0;
            qint32 column = 0;
            quint64 summe = 0;
            QString neu;
            s >> row >> column >> summe >> neu;
            if (s.status() != QDataStream::Ok || row < 0 || row >= qint64(saetze.size()) || column < 0
                || column >= Eintrag::Spalten)
                return passtNicht(u"Änderung %1 nennt eine Zeile, die es nicht gibt."_s.arg(nummer));
            // The cell as the records hold it now: a store of just that row reads it.
            const Zeilenspeicher::Zeile &r = saetze[size_t(row)];
            const QString jetzt = QString::fromUtf8(r.zelle(column));
            if (textSumme(jetzt) != summe)
                return passtNicht(u"Änderung %1 findet in ihrer Zelle nicht den Text, den sie erwartet."_s.arg(nummer));
            // The new text goes to the end of the store, and the row's record with it.
            std::array<QString, Eintrag::Spalten> zellen;
            for (int c = 0; c < Eintrag::Spalten; ++c)
                zellen[size_t(c)] = c == column ? neu : QString::fromUtf8(r.zelle(c));
            std::array<QByteArray, Eintrag::Spalten> utf8;
            for (int c = 0; c < Eintrag::Spalten; ++c)
                utf8[size_t(c)] = zellen[size_t(c)].toUtf8();
            zeilen.anhaengen({utf8[0], utf8[1], utf8[2], utf8[3]});
            saetze[size_t(row)] = zeilen.zeilen().back();
            zeilen.zeilen().pop_back();
            return true;
        }
        case Art::Entfernen: {
            std::vector<Zeilenaenderung::Lauf> laeufe;
            if (!leseLaeufe(s, laeufe))
                return passtNicht(u"Änderung %1 ist nicht lesbar."_s.arg(nummer));
            Zeilenspeicher::Zeilen rest;
            rest.reserve(saetze.size());
            size_t pos = 0;
            for (const auto &l : laeufe) {
                if (l.erste < pos || size_t(l.erste) + l.anzahl > saetze.size())
                    return passtNicht(u"Änderung %1 löscht Zeilen, die es nicht gibt."_s.arg(nummer));
                rest.insert(rest.end(), saetze.begin() + qsizetype(pos), saetze.begin() + qsizetype(l.erste));
                pos = size_t(l.erste) + l.anzahl;
            }
            rest.insert(rest.end(), saetze.begin() + qsizetype(pos), saetze.end());
            saetze = std::move(rest);
            return true;
        }
        case Art::Einfuegen: {
            std::vector<Zeilenaenderung::Lauf> laeufe;
            if (!leseLaeufe(s, laeufe))
                return passtNicht(u"Änderung %1 ist nicht lesbar."_s.arg(nummer));
            std::vector<Zeilenspeicher::Zeile> neue;
            for (const auto &l : laeufe) {
                for (quint32 i = 0; i < l.anzahl; ++i) {
                    QByteArray zeile;
                    s >> zeile;
                    const QList<QByteArray> teile = zeile.split(Zeilenspeicher::Trenner);
                    if (s.status() != QDataStream::Ok || teile.size() != Eintrag::Spalten)
                        return passtNicht(u"Änderung %1 ist nicht lesbar."_s.arg(nummer));
                    zeilen.anhaengen({teile[0], teile[1], teile[2], teile[3]});
                    neue.push_back(zeilen.zeilen().back());
                    zeilen.zeilen().pop_back();
                }
            }
            Zeilenspeicher::Zeilen mit;
            mit.reserve(saetze.size() + neue.size());
            size_t alt = 0;
            size_t neu = 0;
            for (const auto &l : laeufe) {
                while (mit.size() < l.erste) {
                    if (alt >= saetze.size())
                        return passtNicht(u"Änderung %1 fügt Zeilen hinter dem Ende ein."_s.arg(nummer));
                    mit.push_back(saetze[alt++]);
                }
                for (quint32 i = 0; i < l.anzahl; ++i)
                    mit.push_back(neue[neu++]);
            }
            mit.insert(mit.end(), saetze.begin() + qsizetype(alt), saetze.end());
            saetze = std::move(mit);
            return true;
        }
        case Art::Umordnung: {
            bool umgekehrt = false;
            quint32 n = 0;
            s >> umgekehrt >> n;
            if (s.status() != QDataStream::Ok || n != saetze.size())
                return passtNicht(u"Änderung %1 ordnet eine andere Zahl von Zeilen."_s.arg(nummer));
            std::vector<quint32> r(n);
            if (s.readRawData(reinterpret_cast<char *>(r.data()), int(n * sizeof(quint32))) != int(n * sizeof(quint32)))
                return passtNicht(u"Änderung %1 ist nicht lesbar."_s.arg(nummer));
            std::vector<bool> gesehen(n, false);
            for (const quint32 q : r) {
                if (q >= n || gesehen[q])
                    return passtNicht(u"Änderung %1 ist keine Ordnung der Zeilen."_s.arg(nummer));
                gesehen[q] = true;
            }
            Zeilenspeicher::Zeilen neu(n);
            for (quint32 i = 0; i < n; ++i) {
                if (umgekehrt)
                    neu[r[i]] = saetze[i];
                else
                    neu[i] = saetze[r[i]];
            }
            saetze = std::move(neu);
            return true;
        }
        }
        return passtNicht(u"Änderung %1 ist unbekannter Art."_s.arg(nummer));
    });
    if (!grund.isEmpty()) {
        if (fehler)
            *fehler = grund;
        return false;
    }
    zeilen.zeilen() = std::move(saetze);
    return true;
}
