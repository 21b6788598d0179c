#include "lexicon/SichereDatei.h"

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
    if (!m_datei.flush() || ::fdatasync(m_datei.handle()) != 0) {
        abbrechen();
        return false;
    }
    return m_datei.commit();
}

void SichereDatei::abbrechen()
{
    if (m_datei.isOpen()) {
        m_datei.cancelWriting();
        // commit() after cancelWriting() removes the temporary file and keeps the target.
        (void)m_datei.commit();
    }
}

qint64 SichereDatei::schreibeBlock(QSaveFile &datei, QByteArrayView bytes)
{
    return datei.write(bytes.data(), bytes.size());
}
