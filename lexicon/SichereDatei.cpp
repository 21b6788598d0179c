#include "lexicon/SichereDatei.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

SichereDatei::SichereDatei(const QString &pfad) : m_datei(pfad)
{
    // Writing straight into the target would lose it on a failure.
    m_datei.setDirectWriteFallback(false);
}

SichereDatei::~SichereDatei()
{
    if (m_datei.isOpen())
        m_datei.cancelWriting();
}

bool SichereDatei::oeffnen()
{
    return m_datei.open(QIODevice::WriteOnly);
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
    if (!m_datei.commit())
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
