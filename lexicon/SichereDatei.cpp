#include "lexicon/SichereDatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr QLatin1StringView NotizEndung{".sichern"};

// The name of this machine as it stands in notes and in the names of temporary files:
// letters, digits, dots and hyphens only.
QString rechnername()
{
    QString name = QSysInfo::machineHostName();
    for (QChar &c : name) {
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != u'.' && c != u'-')
            c = u'-';
    }
    return name.isEmpty() ? u"-"_s : name;
}

// The content of a note: the machine and the process that writes the temporary file.
QByteArray notizInhalt()
{
    return rechnername().toUtf8() + '\n' + QByteArray::number(qint64(::getpid())) + '\n';
}

// Whether the process may still be writing: it runs on this machine, or it runs on another
// machine (whose processes cannot be asked).
bool schreiberLebt(const QString &rechner, const QByteArray &prozess)
{
    if (rechner != rechnername())
        return true;
    bool ok = false;
    const qint64 pid = prozess.toLongLong(&ok);
    if (!ok || pid <= 0 || pid != qint64(pid_t(pid)))
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// The same for the process a note names.
bool schreiberLebt(const QByteArray &notiz)
{
    const QList<QByteArray> teile = notiz.split('\n');
    if (teile.size() < 2)
        return false; // a note killed before its content was written
    return schreiberLebt(QString::fromUtf8(teile[0]), teile[1]);
}

bool entferne(const QString &pfad)
{
    return ::unlink(QFile::encodeName(pfad).constData()) == 0;
}

// Six letters, as QSaveFile puts them into the name of a temporary file.
QString zufallsEndung()
{
    QString endung(6, Qt::Uninitialized);
    for (QChar &c : endung) {
        const quint32 z = QRandomGenerator::global()->bounded(52u);
        c = QChar(z < 26 ? u'A' + char16_t(z) : u'a' + char16_t(z - 26));
    }
    return endung;
}

// The file a save of pfad replaces: pfad itself, or for a link the file it leads to, by its
// canonical path. Empty for a link that does not end at a regular file.
QString ersetzteDatei(const QString &pfad)
{
    const QByteArray name = QFile::encodeName(pfad);
    struct stat st = {};
    if (::lstat(name.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return pfad;
    char *ziel = ::realpath(name.constData(), nullptr);
    if (!ziel)
        return {};
    const QString datei = QFile::decodeName(ziel);
    std::free(ziel);
    if (::stat(QFile::encodeName(datei).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return datei;
}

} // namespace

bool SichereDatei::istVerweisOhneDatei(const QString &pfad)
{
    return !pfad.isEmpty() && ersetzteDatei(pfad).isEmpty();
}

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
    // QSaveFile follows a link for at most 128 steps and then writes over the link itself;
    // the link is followed here, and a link that leads to no file is left alone.
    const QString ziel = ersetzteDatei(m_datei.fileName());
    if (ziel.isEmpty())
        return false;
    m_datei.setFileName(ziel);
    raeumeResteAuf();
    if (!m_datei.open(QIODevice::WriteOnly))
        return false;
    const QString temporaer = temporaererPfad(m_datei.handle());
    m_anonym = temporaer.isEmpty();
    if (!m_anonym && QFileInfo(temporaer).absolutePath() == QFileInfo(ziel).absolutePath())
        notiere(temporaer);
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
    const bool ersetzt = m_anonym ? benenneUndErsetze() : m_datei.commit();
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
    // An anonymous file named for its rename names its writer itself.
    const QRegularExpression benannt(u"^\\."_s + QRegularExpression::escape(ziel.fileName())
                                     + u"\\.[A-Za-z]{6}\\.([0-9]+)\\.([A-Za-z0-9.-]+)"_s
                                     + QRegularExpression::escape(QString(NotizEndung)) + u'$');
    const QStringList notizen = ordner.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : notizen) {
        if (const QRegularExpressionMatch rest = benannt.match(name); rest.hasMatch()) {
            const QString pfad = ordner.filePath(name);
            struct stat st = {};
            if (!schreiberLebt(rest.captured(2), rest.captured(1).toLatin1())
                && ::lstat(QFile::encodeName(pfad).constData(), &st) == 0 && S_ISREG(st.st_mode))
                (void)entferne(pfad);
            continue;
        }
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

void SichereDatei::notiere(const QString &temporaer)
{
    const QFileInfo info(temporaer);
    const QString notizPfad = info.absoluteDir().filePath(u'.' + info.fileName() + NotizEndung);
    QFile notiz(notizPfad);
    if (!notiz.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return; // without a note the save still works; only a leftover would stay
    const QByteArray text = notizInhalt();
    if (notiz.write(text) == text.size() && notiz.flush())
        m_notiz = notizPfad;
    else
        (void)entferne(notizPfad);
}

bool SichereDatei::benenneUndErsetze()
{
    // QSaveFile would name the anonymous file itself, "<name>.XXXXXX", a name that says
    // nothing of its writer: a save killed before the rename would leave it behind for
    // good. The name given here says which process wrote it, so that the next save can
    // tell a leftover from a save still at work. Between the two calls lies the only
    // moment at which a killed save leaves anything.
    const QFileInfo ziel(m_datei.fileName());
    const QByteArray quelle = "/proc/self/fd/" + QByteArray::number(m_datei.handle());
    const QString endung = u'.' + QString::number(qint64(::getpid())) + u'.' + rechnername() + NotizEndung;
    for (int versuch = 0; versuch < 16; ++versuch) {
        const QString temporaer = ziel.absoluteDir().filePath(u'.' + ziel.fileName() + u'.' + zufallsEndung() + endung);
        if (::linkat(AT_FDCWD, quelle.constData(), AT_FDCWD, QFile::encodeName(temporaer).constData(),
                     AT_SYMLINK_FOLLOW)
            != 0) {
            if (errno == EEXIST)
                continue;
            break; // a name too long, say: QSaveFile names it its own way
        }
        const bool ersetzt = ersetze(temporaer, ziel.absoluteFilePath());
        if (!ersetzt)
            (void)entferne(temporaer);
        // The file is in place or its name is gone: QSaveFile only closes it.
        m_datei.cancelWriting();
        (void)m_datei.commit();
        return ersetzt;
    }
    return m_datei.commit();
}

bool SichereDatei::ersetze(const QString &temporaer, const QString &ziel)
{
    return ::rename(QFile::encodeName(temporaer).constData(), QFile::encodeName(ziel).constData()) == 0;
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
