#include "lexicon/SichereDatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr QLatin1StringView NotizEndung{".sichern"};

// The content of a note: the machine and the process that writes the temporary file.
QByteArray notizInhalt()
{
    return QSysInfo::machineHostName().toUtf8() + '\n' + QByteArray::number(qint64(::getpid())) + '\n';
}

// Whether the process a note names may still be writing: it runs on this machine, or
// the note names another machine (whose processes cannot be asked).
bool schreiberLebt(const QByteArray &notiz)
{
    const QList<QByteArray> teile = notiz.split('\n');
    if (teile.size() < 2)
        return false; // a note killed before its content was written
    if (QString::fromUtf8(teile[0]) != QSysInfo::machineHostName())
        return true;
    bool ok = false;
    const qint64 pid = teile[1].toLongLong(&ok);
    if (!ok || pid <= 0 || pid != qint64(pid_t(pid)))
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

bool entferne(const QString &pfad)
{
    return ::unlink(QFile::encodeName(pfad).constData()) == 0;
}

} // namespace

SichereDatei::SichereDatei(const QString &pfad) : m_datei(pfad)
{
    // Writing straight into the target would lose it on a failure.
    m_datei.setDirectWriteFallback(false);
}

SichereDatei::~SichereDatei()
{
    if (m_datei.isOpen())
        m_datei.cancelWriting();
    vergissRest();
}

bool SichereDatei::oeffnen()
{
    raeumeResteAuf();
    if (!m_datei.open(QIODevice::WriteOnly))
        return false;
    notiereRest();
    return true;
}

bool SichereDatei::schreiben(QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qint64 n = schreibeBlock(m_datei, bytes);
        if (n <= 0) {
            abbrechen();
            return false;
        }
        bytes = bytes.sliced(n);
    }
    // The disk starts on what is written while the rest is made, so that the sync at the
    // end finds little left to do. Only a hint: the sync checks that it all arrived.
    const qint64 geschrieben = m_datei.pos();
    if (geschrieben - m_angestossen >= VorausSchreibenAb && m_datei.flush()) {
        (void)::sync_file_range(m_datei.handle(), m_angestossen, geschrieben - m_angestossen, SYNC_FILE_RANGE_WRITE);
        m_angestossen = geschrieben;
    }
    return true;
}

bool SichereDatei::abschliessen()
{
    // On this Qt, commit() alone can report success on a full disk and leave an empty
    // file: buffered data that fails to reach the disk must stop the commit.
    if (!m_datei.flush()) {
        abbrechen();
        return false;
    }
    uebernimmRechte();
    if (!synchronisiere(m_datei.handle())) {
        abbrechen();
        return false;
    }
    if (m_vorDemErsetzen && !m_vorDemErsetzen()) {
        m_zurueckgehalten = true;
        abbrechen();
        return false;
    }
    const bool ersetzt = m_datei.commit();
    vergissRest();
    if (!ersetzt)
        return false;
    return synchronisiereOrdner(QFileInfo(m_datei.fileName()).absolutePath());
}

void SichereDatei::abbrechen()
{
    if (m_datei.isOpen()) {
        m_datei.cancelWriting();
        // commit() after cancelWriting() removes the temporary file and keeps the target.
        (void)m_datei.commit();
    }
    vergissRest();
}

QString SichereDatei::temporaererPfad(int handle) const
{
    // An anonymous file shows as "/folder/#123 (deleted)".
    const QFileInfo verweis(u"/proc/self/fd/%1"_s.arg(handle));
    const QString ziel = verweis.symLinkTarget();
    if (ziel.isEmpty() || ziel.endsWith(u" (deleted)"_s) || !QFileInfo::exists(ziel))
        return {};
    return ziel;
}

void SichereDatei::raeumeResteAuf()
{
    // Only notes of this file's own temporary files count; the temporary file's name is
    // taken from the note's name, never from what the note holds.
    const QFileInfo ziel(m_datei.fileName());
    const QDir ordner = ziel.absoluteDir();
    const QRegularExpression muster(u"^\\."_s + QRegularExpression::escape(ziel.fileName()) + u"\\.([A-Za-z0-9]{6})"_s
                                    + QRegularExpression::escape(QString(NotizEndung)) + u'$');
    const QStringList notizen = ordner.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : notizen) {
        const QRegularExpressionMatch treffer = muster.match(name);
        if (!treffer.hasMatch())
            continue;
        const QString notizPfad = ordner.filePath(name);
        QFile notiz(notizPfad);
        if (!notiz.open(QIODevice::ReadOnly) || schreiberLebt(notiz.read(1024)))
            continue;
        notiz.close();
        const QString rest = ordner.filePath(ziel.fileName() + u'.' + treffer.captured(1));
        struct stat st = {};
        if (::lstat(QFile::encodeName(rest).constData(), &st) == 0 && S_ISREG(st.st_mode))
            (void)entferne(rest);
        (void)entferne(notizPfad);
    }
}

void SichereDatei::notiereRest()
{
    const QString pfad = temporaererPfad(m_datei.handle());
    if (pfad.isEmpty())
        return;
    const QFileInfo temporaer(pfad);
    const QFileInfo ziel(m_datei.fileName());
    if (temporaer.absolutePath() != ziel.absolutePath())
        return;
    const QString notizPfad = ziel.absoluteDir().filePath(u'.' + temporaer.fileName() + NotizEndung);
    QFile notiz(notizPfad);
    if (!notiz.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return; // without a note the save still works; only a leftover would stay
    const QByteArray text = notizInhalt();
    if (notiz.write(text) == text.size() && notiz.flush())
        m_notiz = notizPfad;
    else
        (void)entferne(notizPfad);
}

void SichereDatei::vergissRest()
{
    if (m_notiz.isEmpty())
        return;
    (void)entferne(m_notiz);
    m_notiz.clear();
}

bool SichereDatei::synchronisiere(int handle)
{
    return ::fdatasync(handle) == 0;
}

bool SichereDatei::synchronisiereOrdner(const QString &ordner)
{
    const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
    ::close(fd);
    return ok;
}

void SichereDatei::uebernimmRechte()
{
    // QSaveFile copies the permissions as Qt sees them, and Qt counts what the current
    // user may do: for root a read-only file (0444) would come back writable (0644).
    // The bits are taken from the former file itself. Owner and group first: a change
    // of owner clears the set-user-ID bits, which the mode then sets again. Only root
    // can give the file away; a failure leaves the file the saving user's, as before.
    struct stat alt = {};
    if (::stat(QFile::encodeName(m_datei.fileName()).constData(), &alt) != 0 || !S_ISREG(alt.st_mode))
        return;
    const int fd = m_datei.handle();
    if (::geteuid() == 0 && ::fchown(fd, alt.st_uid, alt.st_gid) != 0) {
        // The saving user's file, as a file the user creates.
    }
    if (::fchmod(fd, alt.st_mode & 07777) != 0) {
        // The permissions QSaveFile gave it.
    }
}

qint64 SichereDatei::schreibeBlock(QSaveFile &datei, QByteArrayView bytes)
{
    return datei.write(bytes.data(), bytes.size());
}
