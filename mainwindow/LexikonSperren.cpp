// The lock on the current lexicon file: taken when a file is loaded or first saved under a
// name, given up when another file becomes current and when the window closes. While
// another window holds it, this one opens the file only to read it, or against the lock
// when the user says so.

#include "lexicon/SichereDatei.h"
#include "mainwindow/Lexikon.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Only files of the file system have a lock; the starter lexicon is compiled in.
bool imDateisystem(const QString &pfad)
{
    return !pfad.isEmpty() && !pfad.startsWith(u":/");
}

// Who has the file open, as the lock tells it.
QString geoeffnetVon(const Lexikonsperre::Halter &h)
{
    if (!h.bekannt)
        return u"von einem anderen Programm geöffnet"_s;
    return u"in einem anderen Fenster geöffnet (Rechner „%1“, Prozess %2)"_s.arg(
        h.rechner.isEmpty() ? u"unbekannt"_s : h.rechner, QString::number(h.prozess));
}

} // namespace

bool Lexikon::sperreZumLaden(const QString &pfad)
{
    // A file read again before its first reading was taken keeps its lock and its answer.
    if (m_ladeSperre && m_ladeSperre->gilt(pfad))
        return true;
    m_ladeSperre.reset();
    m_ladeZugriff = Zugriff::Eigen;
    // A file that is not there has no lock yet: its first save takes it. The current file
    // keeps the lock this window holds.
    if (!imDateisystem(pfad) || !QFileInfo::exists(pfad) || (m_sperre && m_sperre->gilt(pfad) && m_sperre->gehalten()))
        return true;
    auto sperre = std::make_unique<Lexikonsperre>(pfad);
    // Where no lock can be made (a read-only folder), the file opens as it always did.
    if (sperre->nehmen() == Lexikonsperre::Ergebnis::Belegt) {
        const Lexikonsperre::Halter h = sperre->halter();
        switch (m_dialoge->gesperrt(this, pfad, h.bekannt ? h.rechner : QString(), h.bekannt ? h.prozess : 0)) {
        case Dialoge::Sperrantwort::NurLesen:
            m_ladeZugriff = Zugriff::NurLesen;
            break;
        case Dialoge::Sperrantwort::TrotzdemOeffnen:
            m_ladeZugriff = Zugriff::Trotzdem;
            break;
        case Dialoge::Sperrantwort::Abbrechen:
            return false;
        }
    }
    m_ladeSperre = std::move(sperre);
    return true;
}

void Lexikon::sperreNachfuehren()
{
    std::unique_ptr<Lexikonsperre> geladen = std::move(m_ladeSperre);
    if (geladen && geladen->gilt(m_LexikonDatei)) {
        m_sperre = std::move(geladen); // the former file's lock goes
        m_zugriff = m_ladeZugriff;
    } else if (m_sperre && !m_sperre->gilt(m_LexikonDatei)) {
        m_sperre.reset();
        m_zugriff = Zugriff::Eigen;
    }
    m_ladeZugriff = Zugriff::Eigen;
    zugriffZeigen();
}

bool Lexikon::sperreZumSichern()
{
    // A link that leads to no file is not saved to (the save says why): it gets no lock.
    if (!imDateisystem(m_LexikonDatei) || SichereDatei::istVerweisOhneDatei(m_LexikonDatei))
        return true;
    if (!m_sperre || !m_sperre->gilt(m_LexikonDatei)) {
        // Saved under this name for the first time: its lock replaces the former file's.
        auto neu = std::make_unique<Lexikonsperre>(m_LexikonDatei);
        const bool belegt = neu->nehmen() == Lexikonsperre::Ergebnis::Belegt;
        m_sperre = std::move(neu);
        m_zugriff = belegt ? Zugriff::NurLesen : Zugriff::Eigen;
    } else if (!m_sperre->gehalten() && m_sperre->nehmen() == Lexikonsperre::Ergebnis::Genommen) {
        // The other window has let the file go meanwhile.
        m_zugriff = Zugriff::Eigen;
    }
    zugriffZeigen();
    if (m_zugriff != Zugriff::NurLesen)
        return true;
    hinweis(u"Das Lexikon ist nur zum Lesen geöffnet: Die Lexikondatei ist "_s + geoeffnetVon(m_sperre->halter())
            + u" und wird nicht überschrieben. Sichern Sie das Lexikon mit „Lexikon sichern als...“ unter einem "
              u"anderen Namen."_s);
    return false;
}

void Lexikon::sperreFreigeben()
{
    m_ladeSperre.reset();
    m_sperre.reset();
    m_zugriff = Zugriff::Eigen;
    zugriffZeigen();
}

void Lexikon::zugriffZeigen()
{
    static constexpr QStringView NurLesenZusatz = u" – nur lesen";
    QString titel = windowTitle();
    if (titel.endsWith(NurLesenZusatz))
        titel.chop(NurLesenZusatz.size());
    if (m_zugriff == Zugriff::NurLesen)
        titel += NurLesenZusatz;
    setWindowTitle(titel);
}
