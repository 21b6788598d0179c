#pragma once

#include <QLockFile>
#include <QString>

// The lock a window holds on its lexicon file while it has it open, so that a second
// window (or a second instance of the program) sees that the file is taken and by whom.
// It is a file ".~lock.<name>#" beside the lexicon, as office programs name theirs,
// holding the process and the machine of its holder. A lock whose process is gone (on
// this machine) is taken over; a lock held by a living process never grows stale,
// however long it is held.
class Lexikonsperre
{
public:
    enum class Ergebnis {
        Genommen,      // this object holds the lock now
        Belegt,        // another process (or another window of this one) holds it
        NichtMoeglich, // no lock can be made beside the file: a read-only folder, no permission
    };

    // Who holds a lock: the machine and the process, and the program's name as the lock
    // records it. bekannt is false when the lock file names no holder (written by another
    // kind of program, or removed meanwhile).
    struct Halter
    {
        bool bekannt = false;
        QString rechner;
        qint64 prozess = 0;
        QString programm;
    };

    explicit Lexikonsperre(const QString &lexikon);
    ~Lexikonsperre() = default; // gives the lock up
    Lexikonsperre(const Lexikonsperre &) = delete;
    Lexikonsperre &operator=(const Lexikonsperre &) = delete;

    // Takes the lock without waiting; asking again after Belegt may succeed once the
    // holder has let go.
    [[nodiscard]] Ergebnis nehmen();
    void freigeben();
    [[nodiscard]] bool gehalten() const { return m_datei.isLocked(); }
    [[nodiscard]] Halter halter() const;

    // The lexicon file this lock is for, as it was given.
    [[nodiscard]] const QString &lexikon() const { return m_lexikon; }
    // Whether this lock is the one of that lexicon file.
    [[nodiscard]] bool gilt(const QString &lexikon) const;

    // The lock file of a lexicon file: ".~lock.<name>#" in the folder that really holds
    // the file, so that two names of one file (a link, a relative path) share one lock.
    [[nodiscard]] static QString sperrdatei(const QString &lexikon);

private:
    QString m_lexikon;
    QString m_sperrdatei;
    QLockFile m_datei;
};
