// Loading, saving and merging lexicon files, and the commands that start them.

#include "mainwindow/Lexikon.h"

#include "lexicon/FileTypes.h"
#include "lexicon/LexikonDatei.h"
#include "lexicon/LexikonTabelle.h"
#include "mainwindow/LexikonListe.h"

#include <QPushButton>
#include <QStandardPaths>
#include <QStringBuilder>

namespace {

const QString Windows1252Hinweis = QStringLiteral(
    "Die Datei ist nicht in UTF-8 geschrieben. Sie wurde als Windows-1252 gelesen "
    "und wird beim Sichern als UTF-8 geschrieben.");

} // namespace

QString Lexikon::waehleDatei()
{
    return m_dialoge->dateiOeffnen(this, QStringLiteral("Wähle Lexikon"),
                                   QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                   FileTypes::All());
}

void Lexikon::LexikonLaden(const QString &zurueck)
{
    leseDatei(false, zurueck);
}

void Lexikon::LexikonHinzu()
{
    leseDatei(true, m_LexikonDatei);
}

// Loading replaces the table by the file's entries; merging adds them, sorts and drops
// duplicate entries. Both leave the table alone until the header has been accepted.
void Lexikon::leseDatei(bool hinzu, const QString &zurueck)
{
    const QString routine = hinzu ? QStringLiteral("Lexikon/LexikonHinzu") : QStringLiteral("Lexikon/LexikonLaden");
    try {
        if (m_LexikonDatei.isEmpty())
            m_LexikonDatei = waehleDatei();
        using Status = LexikonDatei::Gelesen::Status;
        auto gelesen = LexikonDatei::lesen(m_LexikonDatei, hinzu ? LexikonFormat::Modus::Hinzu
                                                                 : LexikonFormat::Modus::Laden);
        // A file that turns out not to be a lexicon must not become the target of the
        // next save: the current file goes back to the one before.
        switch (gelesen.status) {
        case Status::Fehlt:
            break;
        case Status::NichtGeoeffnet:
            m_LexikonDatei = zurueck;
            hinweis(QStringLiteral("Lexikon konnte nicht geöffnet werden"));
            break;
        case Status::FalscheDaten:
            m_LexikonDatei = zurueck;
            hinweis(QStringLiteral("Falsche Daten"));
            break;
        case Status::Gelesen: {
            auto &inhalt = gelesen.inhalt;
            if (hinzu) {
                m_tabelle->haengeAn(std::move(inhalt.zeilen));
                m_LexChanged = true;
                DoppelteEintraegeEntfernen();
            } else {
                m_tabelle->ersetzeAlle(std::move(inhalt.zeilen));
                if (inhalt.ueberschriften)
                    m_tabelle->setHeadings(*inhalt.ueberschriften);
                m_LexChanged = false;
                ListBox1_Change();
            }
            if (inhalt.kodierung == LexikonFormat::Kodierung::Windows1252)
                hinweis(Windows1252Hinweis);
            break;
        }
        }
        zeigeZeilenzahl();
    } catch (...) {
        Fehlerbehandlung(routine, std::current_exception());
    }
}

namespace {

QString sicherungsRoutine(const QString &stelle, qint64 i, qint64 bis, const QString &zeile)
{
    return u"Lexikon/LexikonSichern, Fehlerstelle: " % stelle % u"; i=" % QString::number(i) % u"; bis="
           % QString::number(bis) % u"; Zeile=" % zeile;
}

} // namespace

bool Lexikon::LexikonSichern()
{
    QString Fehlerstelle;
    try {
        if (m_LexikonDatei.isEmpty())
            m_LexikonDatei = m_dialoge->dateiSichern(this, FileTypes::StandardDatei, FileTypes::All());
        Fehlerstelle = QStringLiteral("1");
        if (m_LexikonDatei.isEmpty())
            return false;

        using Status = LexikonDatei::Gesichert::Status;
        const auto g = LexikonDatei::schreiben(m_LexikonDatei, *m_tabelle);
        switch (g.status) {
        case Status::Gesichert:
            return true;
        case Status::Schreibgeschuetzt:
            hinweis(QStringLiteral("Die Datei ist schreibgeschützt!"));
            break;
        case Status::OrdnerNichtBeschreibbar:
            hinweis(QStringLiteral("Sie haben keine Schreibrechte im Verzeichnis für die Lexikondatei. "
                                   "Bitte sichern Sie das Lexikon in einem anderen Verzeichnis."));
            break;
        case Status::NichtGeoeffnet:
            hinweis(QStringLiteral("Datei konnte nicht zum Schreiben geöffnet werden!"));
            break;
        case Status::NichtGesichert:
            hinweis(QStringLiteral("Datei konnte nicht gesichert werden!"));
            break;
        case Status::Fehler:
            Fehlerbehandlung(sicherungsRoutine(g.fehlerstelle, g.i, g.bis, g.zeile), g.ausnahme);
            break;
        }
        return false;
    } catch (...) {
        Fehlerbehandlung(sicherungsRoutine(Fehlerstelle, 0, 0, {}), std::current_exception());
        return false;
    }
}

void Lexikon::_fileLexikonOeffnen_Action()
{
    const QString gemerkt = m_LexikonDatei;
    m_LexikonDatei.clear();
    LexikonLaden(gemerkt);
}

void Lexikon::_fileLexikonhinzu_Action()
{
    const QString gemerkt = m_LexikonDatei;
    m_LexikonDatei.clear();
    LexikonHinzu();
    m_LexikonDatei = gemerkt;
}

void Lexikon::_fileLexikonsichern_Action()
{
    sortiertSichern(QStringLiteral("App/FileLexikonSichern"));
}

void Lexikon::_fileLexikonsichernals_Action()
{
    m_LexikonDatei.clear(); // so that the save dialog is shown
    sortiertSichern(QStringLiteral("App/FileLexikonSichernAls"));
}

// The save commands sort by term first. The lexicon counts as saved only when the file
// was written: after a cancelled dialog or a failure, closing still asks.
void Lexikon::sortiertSichern(const QString &routine)
{
    try {
        sortiere(Eintrag::Begriff);
        if (LexikonSichern())
            m_LexChanged = false;
    } catch (...) {
        Fehlerbehandlung(routine, std::current_exception());
    }
}

void Lexikon::sichern_Action()
{
    try {
        if (m_sichern->text() != QLatin1StringView("Lexikon sichern"))
            m_LexikonDatei.clear();
        m_sichern->setEnabled(false);
        m_sichern->setText(QStringLiteral("Sortiere"));
        m_sichern->repaint();
        sortiere(Eintrag::Begriff);
        m_sichern->setText(QStringLiteral("Sichern"));
        m_sichern->repaint();
        if (LexikonSichern())
            m_LexChanged = false;
    } catch (...) {
        Fehlerbehandlung(QStringLiteral("Lexikon/sichern/Action"));
    }
    m_sichern->setEnabled(true);
    m_sichern->setText(QStringLiteral("Lexikon sichern"));
}

void Lexikon::PushButton1_Action()
{
    const QString gemerkt = m_LexikonDatei;
    m_LexikonDatei.clear();
    if (m_PushButton1->text() == QLatin1StringView("Lexikon laden")) {
        LexikonLaden(gemerkt);
    } else {
        LexikonHinzu();
        m_LexikonDatei = gemerkt;
    }
}
