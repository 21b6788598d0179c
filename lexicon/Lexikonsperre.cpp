#include "lexicon/Lexikonsperre.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

Lexikonsperre::Lexikonsperre(const QString &lexikon)
    : m_lexikon(lexikon), m_sperrdatei(sperrdatei(lexikon)), m_datei(m_sperrdatei)
{
    // A window keeps its file for hours: only a holder that is gone makes a lock stale,
    // never its age.
    m_datei.setStaleLockTime(0);
}

Lexikonsperre::Ergebnis Lexikonsperre::nehmen()
{
    // QLockFile refuses a second tryLock() of a lock it holds.
    if (m_datei.isLocked() || m_datei.tryLock(0))
        return Ergebnis::Genommen;
    return m_datei.error() == QLockFile::LockFailedError ? Ergebnis::Belegt : Ergebnis::NichtMoeglich;
}

void Lexikonsperre::freigeben()
{
    m_datei.unlock();
}

Lexikonsperre::Halter Lexikonsperre::halter() const
{
    Halter h;
    h.bekannt = m_datei.getLockInfo(&h.prozess, &h.rechner, &h.programm);
    return h;
}

bool Lexikonsperre::gilt(const QString &lexikon) const
{
    return !lexikon.isEmpty() && sperrdatei(lexikon) == m_sperrdatei;
}

QString Lexikonsperre::sperrdatei(const QString &lexikon)
{
    const QFileInfo info(lexikon);
    QString echt = info.exists() ? info.canonicalFilePath() : QString();
    if (echt.isEmpty()) {
        // A file not yet written: its folder's real path and its name.
        const QString ordner = QFileInfo(info.absolutePath()).canonicalFilePath();
        echt = (ordner.isEmpty() ? info.absolutePath() : ordner) + u'/' + info.fileName();
    }
    const QFileInfo ziel(echt);
    return ziel.absolutePath() + u"/.~lock."_s + ziel.fileName() + u'#';
}
