#include "lexicon/LexikonDatei.h"

#include "lexicon/LexikonTabelle.h"
#include "lexicon/SichereDatei.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace LexikonDatei {

namespace {

Stand standAus(const struct stat &st)
{
    Stand s;
    s.vorhanden = true;
    s.groesse = qint64(st.st_size);
    s.geaendertNs = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + qint64(st.st_mtim.tv_nsec);
    s.geraet = quint64(st.st_dev);
    s.inode = quint64(st.st_ino);
    return s;
}

} // namespace

Stand stand(const QString &pfad)
{
    struct stat st = {};
    if (pfad.isEmpty() || pfad.startsWith(u":/") || ::stat(QFile::encodeName(pfad).constData(), &st) != 0)
        return {};
    return standAus(st);
}

namespace {

// The buffer a file is read through, in memory of its own.
class Lesepuffer
{
public:
    explicit Lesepuffer(qsizetype groesse)
        : m_daten(static_cast<char *>(Grossspeicher::hole(size_t(groesse)))), m_groesse(groesse)
    {}
    ~Lesepuffer() { Grossspeicher::gib(m_daten, size_t(m_groesse)); }
    Lesepuffer(const Lesepuffer &) = delete;
    Lesepuffer &operator=(const Lesepuffer &) = delete;

    [[nodiscard]] char *data() const { return m_daten; }
    [[nodiscard]] qsizetype size() const { return m_groesse; }
    // Twice the room, keeping the first belegt bytes.
    void verdopple(qsizetype belegt)
    {
        Lesepuffer neu(2 * m_groesse);
        std::memcpy(neu.m_daten, m_daten, size_t(belegt));
        std::swap(m_daten, neu.m_daten);
        std::swap(m_groesse, neu.m_groesse);
    }

private:
    char *m_daten;
    qsizetype m_groesse;
};

std::function<qint64()> &speicherabfrage()
{
    static std::function<qint64()> f;
    return f;
}

} // namespace

qint64 speicherbedarf(qint64 dateigroesse)
{
    // The table's text takes at most the file's size, the rows' records about a fifth of it.
    return dateigroesse + dateigroesse / 4 + (8 << 20);
}

qint64 freierSpeicher()
{
    if (const auto &f = speicherabfrage())
        return f();
    QFile meminfo(u"/proc/meminfo"_s);
    if (meminfo.open(QIODevice::ReadOnly)) {
        for (const QByteArray &zeile : meminfo.readAll().split('\n')) {
            if (zeile.startsWith("MemAvailable:")) {
                const QList<QByteArray> teile = zeile.simplified().split(' ');
                if (teile.size() >= 2)
                    return teile[1].toLongLong() * 1024;
            }
        }
    }
    return qint64(::sysconf(_SC_AVPHYS_PAGES)) * qint64(::sysconf(_SC_PAGESIZE));
}

void setzeFreienSpeicher(std::function<qint64()> f)
{
    speicherabfrage() = std::move(f);
}

Gelesen lesen(const QString &pfad, LexikonFormat::Modus modus, const Speicherfrage &weiter,
              const Fortschritt &fortschritt)
{
    Gelesen g;
    const QFileInfo info(pfad);
    if (pfad.isEmpty() || !info.exists())
        return g;
    g.status = Gelesen::Status::NichtGeoeffnet;
    // Only a regular file is a lexicon. Opening does not wait (a FIFO would block for
    // ever), and the opened file itself is checked, so nothing put in the place of the
    // name after a look at it is read: a FIFO, a device such as /dev/zero, a folder.
    // A lexicon compiled into the program (":/…", the starter lexicon) is no file of the
    // file system; it is read as it is.
    QFile f;
    if (pfad.startsWith(u":/")) {
        f.setFileName(pfad);
        if (!f.open(QIODevice::ReadOnly))
            return g;
    } else {
        const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return g;
        struct stat st = {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return g;
        }
        g.stand = standAus(st);
        // Unbuffered, so that only the bytes asked for are read.
        if (!f.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return g;
        }
    }
    // The header decides before the rest is read: a large file that is no lexicon costs
    // a few bytes, not its size in time and memory.
    const QByteArray kopf = f.read(LexikonFormat::Kopfbytes);
    if (f.error() != QFileDevice::NoError)
        return g;
    g.geleseneBytes = kopf.size();
    if (!LexikonFormat::beginntMitKopfzeile(kopf)) {
        g.status = Gelesen::Status::FalscheDaten;
        return g;
    }
    const qint64 groesse = f.size();
    if (kopf.size() == LexikonFormat::Kopfbytes) {
        // A file too large for the free memory is read only when the caller says so.
        const qint64 bedarf = speicherbedarf(groesse);
        if (weiter) {
            const qint64 frei = freierSpeicher();
            if (bedarf > frei && !weiter(groesse, bedarf, frei)) {
                g.status = Gelesen::Status::Abgebrochen;
                return g;
            }
        }
    }
    // The file is read in pieces into one buffer that is used again and again; each piece
    // is parsed up to its last complete line as soon as it is there. No row holds more
    // text than its line, so the text takes at most the file's size.
    // Both modes read the lines alike (see LexikonFormat::Modus).
    Q_UNUSED(modus);
    LexikonFormat::Ergebnis &e = g.inhalt;
    e.zeilen.reserviereText(groesse);
    e.zeilen.reserve(size_t(groesse / 5 + 1));
    LexikonFormat::Zerleger zerleger(e);
    constexpr qsizetype Stueck = 4 << 20;
    // The buffer comes from the kernel and goes back to it, so that it stays no part of
    // the program's memory once the file is read.
    Lesepuffer puffer(std::max(std::clamp<qsizetype>(groesse + 1, 4096, Stueck), kopf.size()));
    std::memcpy(puffer.data(), kopf.constData(), size_t(kopf.size()));
    qsizetype belegt = kopf.size();
    bool kopfUebersprungen = false;
    bool dateiEnde = false;
    while (!dateiEnde && !zerleger.amEnde()) {
        if (belegt == puffer.size())
            puffer.verdopple(belegt); // a line longer than the buffer
        const qint64 n = f.read(puffer.data() + belegt, puffer.size() - belegt);
        if (n < 0 || f.error() != QFileDevice::NoError)
            return g;
        g.geleseneBytes += n;
        belegt += n;
        if (fortschritt && !fortschritt(g.geleseneBytes, groesse)) {
            g.inhalt = {};
            g.status = Gelesen::Status::Abgebrochen;
            return g;
        }
        dateiEnde = n == 0;
        qsizetype von = 0;
        if (!kopfUebersprungen) {
            if (belegt < LexikonFormat::Kopfbytes + 1 && !dateiEnde)
                continue;
            von = LexikonFormat::datenAnfang(QByteArrayView(puffer.data(), belegt));
            kopfUebersprungen = true;
        }
        von += zerleger.lies(QByteArrayView(puffer.data() + von, belegt - von), dateiEnde);
        std::memmove(puffer.data(), puffer.data() + von, size_t(belegt - von));
        belegt -= von;
    }
    f.close();
    zerleger.abschliessen();
    e.kopfzeileOk = true;
    g.status = Gelesen::Status::Gelesen;
    return g;
}

namespace {

// Writes full blocks on a thread of its own while the next block is being made, so that
// making the lines and writing them overlap: one block is written while another is filled.
class Blockschreiber
{
public:
    explicit Blockschreiber(SichereDatei &datei) : m_datei(datei), m_faden([this] { lauf(); }) {}
    ~Blockschreiber() { warte(); }
    Blockschreiber(const Blockschreiber &) = delete;
    Blockschreiber &operator=(const Blockschreiber &) = delete;

    // Hands over a full block and gives back an empty one to fill (a block written before,
    // or none yet); false once a write has failed.
    bool abgeben(QByteArray &block)
    {
        std::unique_lock sperre(m_mutex);
        m_bedingung.wait(sperre, [this] { return !m_voll || m_fehler; });
        if (m_fehler)
            return false;
        m_voll = std::move(block);
        block = std::exchange(m_frei, QByteArray());
        block.truncate(0);
        m_bedingung.notify_all();
        return true;
    }

    // Waits until every block handed over is written: true when all were.
    bool warte()
    {
        {
            const std::lock_guard sperre(m_mutex);
            m_ende = true;
        }
        m_bedingung.notify_all();
        if (m_faden.joinable())
            m_faden.join();
        return !m_fehler;
    }

private:
    void lauf()
    {
        std::unique_lock sperre(m_mutex);
        for (;;) {
            m_bedingung.wait(sperre, [this] { return m_voll || m_ende; });
            if (!m_voll)
                return;
            QByteArray block = std::move(*m_voll);
            m_voll.reset();
            sperre.unlock();
            bool ok = false;
            try {
                ok = m_datei.schreiben(block);
            } catch (...) {
                ok = false;
            }
            sperre.lock();
            if (!ok) {
                m_fehler = true;
                m_bedingung.notify_all();
                return;
            }
            m_frei = std::move(block);
            m_bedingung.notify_all();
        }
    }

    SichereDatei &m_datei;
    std::mutex m_mutex;
    std::condition_variable m_bedingung;
    std::optional<QByteArray> m_voll;
    QByteArray m_frei;
    bool m_ende = false;
    bool m_fehler = false;
    std::thread m_faden; // last: it starts when everything above is there
};

Gesichert mit(Gesichert::Status status)
{
    Gesichert g;
    g.status = status;
    return g;
}

} // namespace

Gesichert schreiben(const QString &pfad, const LexikonTabelle &tabelle)
{
    using Status = Gesichert::Status;
    QString stelle = u"2"_s;
    qint64 i = 0;
    qint64 bis = 0;
    try {
        const QFileInfo ziel(pfad);
        if (ziel.exists() && !ziel.isDir() && !ziel.isWritable())
            return mit(Status::Schreibgeschuetzt);
        stelle = u"4"_s;
        if (!QFileInfo(ziel.absolutePath()).isWritable())
            return mit(Status::OrdnerNichtBeschreibbar);

        stelle = u"4.2"_s;
        SichereDatei datei(pfad);
        bool offen = false;
        try {
            offen = datei.oeffnen();
        } catch (...) {
            return mit(Status::NichtGesichert);
        }
        if (!offen)
            return mit(Status::NichtGeoeffnet);

        stelle = u"7"_s;
        // The lines go to the file in blocks; the former file stays in place until all of
        // them are on the disk.
        constexpr qsizetype Block = 4 << 20;
        QByteArray inhalt = LexikonFormat::dateiAnfang();
        inhalt.reserve(Block + (64 << 10));
        bool geschrieben = true;
        bis = qint64(tabelle.rowCount()) - 1;
        stelle = u"9"_s;
        const Zeilenspeicher &zeilen = tabelle.zeilen();
        {
            // A table of more than one block is written while its lines are made.
            std::optional<Blockschreiber> schreiber;
            for (i = 0; i <= bis && geschrieben; ++i) {
                // After a sort the rows' text lies scattered: ask for one a few rows ahead.
                if (i + 8 <= bis)
                    __builtin_prefetch(zeilen.zeile(size_t(i + 8)).text);
                LexikonFormat::zeileAnhaengen(zeilen.zeile(size_t(i)), inhalt);
                if (inhalt.size() >= Block) {
                    if (!schreiber)
                        schreiber.emplace(datei);
                    geschrieben = schreiber->abgeben(inhalt);
                    if (inhalt.capacity() < Block)
                        inhalt.reserve(Block + (64 << 10));
                }
            }
            if (schreiber)
                geschrieben = schreiber->warte() && geschrieben;
        }
        i = bis < 0 ? 0 : bis;
        stelle = u"14"_s;
        if (!geschrieben || !datei.schreiben(inhalt) || !datei.abschliessen())
            return mit(Status::NichtGesichert);
        Gesichert g = mit(Status::Gesichert);
        g.stand = stand(pfad);
        return g;
    } catch (...) {
        Gesichert g = mit(Status::Fehler);
        g.ausnahme = std::current_exception();
        g.i = i;
        g.bis = bis;
        // The markers of a row are only worked out when it fails.
        if (stelle == u"9"_s && i <= bis) {
            stelle = u"12"_s;
            try {
                g.zeile = LexikonFormat::zeile(tabelle.eintrag(i));
            } catch (...) {
                stelle = u"10"_s;
            }
        }
        g.fehlerstelle = stelle;
        return g;
    }
}

} // namespace LexikonDatei
