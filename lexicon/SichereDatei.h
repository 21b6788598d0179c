#pragma once

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

#include <functional>

// Writes a file so that the former file survives every failure: the content goes to a
// temporary file in the same folder, which replaces the target only after everything
// is written and on the disk. A replaced file keeps its permission bits, and when the
// program runs as root also its owner and group.
//
// A link is followed to the file it leads to, which is replaced; the link stays. A link that
// leads to no regular file (a loop, a dangling link, a link to a folder) is never replaced.
//
// Where the file system offers no anonymous temporary files (network shares, FAT), the
// temporary file has a name, "<name>.XXXXXX", and a save that is killed leaves it behind.
// While such a file is written, a hidden note ".<name>.XXXXXX.sichern" beside it names
// the writing process. An anonymous temporary file needs a name for the rename that puts
// it in place; it is given a hidden one that names its writer itself,
// ".<name>.XXXXXX.<process>.<machine>.sichern", and a save killed between the two steps
// leaves that. The next save of the same file removes the temporary files whose writer is
// gone, and nothing else.
class SichereDatei
{
public:
    explicit SichereDatei(const QString &pfad);
    virtual ~SichereDatei();
    SichereDatei(const SichereDatei &) = delete;
    SichereDatei &operator=(const SichereDatei &) = delete;

    // Removes what killed saves of the same file left, then creates the temporary file;
    // false when no writable file results or the name is a link that leads to no file.
    [[nodiscard]] bool oeffnen();
    // Writes all of the bytes; false on a write error.
    [[nodiscard]] bool schreiben(QByteArrayView bytes);
    // Flushes, syncs and puts the file in place of the target; false when any step fails,
    // and then the target is untouched and the temporary file gone.
    [[nodiscard]] bool abschliessen();
    // Drops the temporary file; the target stays as it was.
    void abbrechen();

    // Asked by abschliessen() once the new content is on the disk, right before it replaces
    // the target: false keeps the target as it is and drops the temporary file.
    void setzeVorDemErsetzen(std::function<bool()> pruefung) { m_vorDemErsetzen = std::move(pruefung); }
    // Whether abschliessen() failed because that check said no.
    [[nodiscard]] bool zurueckgehalten() const { return m_zurueckgehalten; }

    [[nodiscard]] QString fehler() const { return m_datei.errorString(); }

    // Whether pfad is a symbolic link that does not end at a regular file: a loop, a link
    // to nothing or to a folder. Such a name is neither read nor replaced.
    [[nodiscard]] static bool istVerweisOhneDatei(const QString &pfad);

protected:
    // One write call on the temporary file: bytes written, or -1. Tests replace it to
    // make the device fail.
    virtual qint64 schreibeBlock(QSaveFile &datei, QByteArrayView bytes);
    // Puts the written bytes of the open file on the disk (fdatasync): true when they are
    // there. Tests replace it to make the sync fail.
    virtual bool synchronisiere(int handle);
    // Puts the folder's entry of the replaced file on the disk (fsync of the folder), so that
    // a save reported as done survives a power cut: true when it is there, or when the file
    // system cannot sync a folder. Tests replace it.
    virtual bool synchronisiereOrdner(const QString &ordner);
    // The path of the open temporary file, when it has a name in the folder; empty for an
    // anonymous one, which vanishes by itself when the program dies. Tests replace it.
    [[nodiscard]] virtual QString temporaererPfad(int handle) const;
    // Puts the named temporary file in place of the target (rename): true when it is
    // there. Tests replace it to end the process at that moment.
    virtual bool ersetze(const QString &temporaer, const QString &ziel);

private:
    void raeumeResteAuf();
    // Writes the note of a named temporary file.
    void notiere(const QString &temporaer);
    void vergissRest();
    // Gives the anonymous temporary file a name beside the target and renames it over the
    // target; false when that fails, and then the target is untouched.
    bool benenneUndErsetze();

    // Gives the temporary file the permission bits (and as root the owner and group) of
    // the file it replaces; nothing for a new file.
    void uebernimmRechte();

    // Bytes written from which on the disk is asked to start writing them.
    static constexpr qint64 VorausSchreibenAb = 1 << 20;

    QSaveFile m_datei;
    qint64 m_angestossen = 0; // the bytes the disk was asked to write so far
    QString m_notiz;          // the note of a named temporary file, while it is written
    std::function<bool()> m_vorDemErsetzen;
    bool m_zurueckgehalten = false;
    bool m_anonym = false; // the temporary file has no name in the folder
};
