#pragma once

#include "history/Verlauf.h"
#include "lexicon/LexikonDatei.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QLockFile;

// A record of the changes not yet saved, kept in the user's data folder, so that a crash
// or a killed program loses none of them. It holds the file the table was loaded from or
// last saved to (the base, with its state on the disk) and every change made to the
// table since, as the table made it, undone steps included: replayed on the base, they
// give the table back. It records the changes, never the whole table, and it is written
// a moment after a change on a thread of its own, so that typing never waits for it.
// A clean save starts it anew; a clean close removes it.
//
// Each record is locked (QLockFile) by the window that writes it; a record whose writer is
// gone is one left by a crash, offered at the next start.
class Wiederherstellung final
    : public QObject
    , private Verlauf::Beobachter
{
    Q_OBJECT

public:
    // The folder of the records: "Wiederherstellung" in the user's data folder, unless
    // another was set (tests, a child process of a test).
    [[nodiscard]] static QString ordner();
    static void setzeOrdner(const QString &ordner);

    // Records into ordner the changes the history of tabelle reports.
    Wiederherstellung(const QString &ordner, const LexikonTabelle &tabelle, Verlauf &verlauf,
                      QObject *parent = nullptr);
    // Waits for the writing thread; removes the record unless behalten() was called.
    ~Wiederherstellung() override;
    Wiederherstellung(const Wiederherstellung &) = delete;
    Wiederherstellung &operator=(const Wiederherstellung &) = delete;

    // The table now holds what the file datei holds as it was in state stand (loaded or
    // just saved); an empty name is an empty table, a name ":/…" a lexicon of the program.
    // The changes start anew; a record written so far is removed.
    void neueBasis(const QString &datei, const LexikonDatei::Stand &stand);
    // Asked when changes are written: the file the window would save to, named in the
    // offer after a crash.
    void setzeZielfrage(std::function<QString()> frage) { m_zielfrage = std::move(frage); }
    // Whether the table differs from the base as it would be saved; a record of changes
    // that leave it unchanged is offered to no one.
    void setzeVeraendert(bool veraendert);

    // Writes what is not yet written, now, and waits until it is on the disk: when the
    // program must end at once (logout, a signal to end).
    void jetztSchreiben();
    // The record stays when this object goes: the program ends without the close path.
    void behalten() { m_behalten = true; }
    // The changes are saved or given up: the record goes.
    void verwerfen();

    // The record's file; it exists only while unsaved changes are recorded.
    [[nodiscard]] QString pfad() const { return m_pfad; }
    // How long after a change the record is written. Tests shorten it.
    void setzeVerzoegerung(int ms) { m_zeitgeber.setInterval(ms); }

    // A record left behind by a writer that is gone.
    struct Fund
    {
        QString pfad;
        std::shared_ptr<QLockFile> sperre; // held while the finder decides
        QString basis;                     // the file the changes apply to
        LexikonDatei::Stand basisStand;
        QString zieldatei;
        QDateTime zuletzt; // when the last change was written
        qint64 aenderungen = 0;
        bool veraendert = false;
        QStringList beschreibung;   // the first changes, each in a line
        QByteArray schritte;        // the changes as recorded
        bool lesbar = false;        // the header could be read
        bool andereFassung = false; // written by another version of the program
    };
    // The records in ordner that no running program writes, newest first. Each is locked
    // for the caller until its Fund goes.
    [[nodiscard]] static std::vector<Fund> verwaiste(const QString &ordner);
    // Replays the changes on the rows of the base. False, with the reason, when they do
    // not fit these rows (the base file was changed meanwhile); zeilen stays as it was.
    [[nodiscard]] static bool anwenden(const QByteArray &schritte, Zeilenspeicher &zeilen, QString *fehler);
    // Removes a record that was restored or given up.
    static void entferne(const Fund &fund);
    // Continues a restored record: its changes are this record's first ones, written now.
    void uebernimm(const Fund &fund);

private:
    void angewandt(const Aenderung &aenderung, bool zurueck) override;
    void neuerInhalt() override;
    void vormerken(QByteArray eintrag);
    void setzeZieldatei(const QString &datei);
    void schreibeVorgemerkte();
    [[nodiscard]] QByteArray kopf() const;

    struct Schreiber;

    const LexikonTabelle &m_tabelle;
    Verlauf &m_verlauf;
    QString m_pfad;
    std::unique_ptr<QLockFile> m_sperre;
    std::shared_ptr<Schreiber> m_schreiber;
    QThreadPool m_faden; // one thread: the records are written in the order they were made
    QTimer m_zeitgeber;

    QString m_basis;
    LexikonDatei::Stand m_basisStand;
    QString m_zieldatei;
    std::function<QString()> m_zielfrage;
    bool m_basisBekannt = true; // false between a new content and its base
    bool m_veraendert = false;
    bool m_geschriebenVeraendert = false; // as the record says
    bool m_kopfGeschrieben = false;       // the record's file holds the header of this base
    bool m_behalten = false;
    QByteArray m_offen; // recorded, not yet handed to the thread
    // The last typing recorded and not yet handed on: where it starts in m_offen, and its cell.
    qsizetype m_tippenAb = -1;
    qint64 m_tippenZeile = -1;
    int m_tippenSpalte = -1;
    quint64 m_tippenVorher = 0; // the check sum of the cell's text before that typing
};
