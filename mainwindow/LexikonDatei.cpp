// Loading, saving and merging lexicon files, and the commands that start them.

#include "mainwindow/Lexikon.h"

#include "lexicon/FileTypes.h"
#include "lexicon/LexikonFormat.h"
#include "lexicon/LexikonTabelle.h"
#include "lexicon/SichereDatei.h"
#include "mainwindow/LexikonListe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
        const QString datei = m_LexikonDatei;

        if (!datei.isEmpty() && QFileInfo::exists(datei)) {
            QFile f(datei);
            QByteArray inhalt;
            const bool gelesen = !QFileInfo(datei).isDir() && f.open(QIODevice::ReadOnly)
                                 && (inhalt = f.readAll(), f.error() == QFileDevice::NoError);
            // A file that turns out not to be a lexicon must not become the target of the
            // next save: the current file goes back to the one before.
            if (!gelesen) {
                m_LexikonDatei = zurueck;
                hinweis(QStringLiteral("Lexikon konnte nicht geöffnet werden"));
            } else {
                f.close();
                auto ergebnis = LexikonFormat::lesen(inhalt, hinzu ? LexikonFormat::Modus::Hinzu
                                                                   : LexikonFormat::Modus::Laden);
                inhalt = {};
                if (!ergebnis.kopfzeileOk) {
                    m_LexikonDatei = zurueck;
                    hinweis(QStringLiteral("Falsche Daten"));
                } else if (hinzu) {
                    m_tabelle->haengeAn(std::move(ergebnis.zeilen));
                    m_LexChanged = true;
                    DoppelteEintraegeEntfernen();
                } else {
                    m_tabelle->ersetzeAlle(std::move(ergebnis.zeilen));
                    if (ergebnis.ueberschriften)
                        m_tabelle->setHeadings(*ergebnis.ueberschriften);
                    m_LexChanged = false;
                    ListBox1_Change();
                }
                if (ergebnis.kopfzeileOk && ergebnis.kodierung == LexikonFormat::Kodierung::Windows1252)
                    hinweis(Windows1252Hinweis);
            }
        }
        zeigeZeilenzahl();
    } catch (...) {
        Fehlerbehandlung(routine, std::current_exception());
    }
}

bool Lexikon::LexikonSichern()
{
    QString Fehlerstelle;
    qint64 i = 0;
    qint64 bis = 0;
    try {
        if (m_LexikonDatei.isEmpty())
            m_LexikonDatei = m_dialoge->dateiSichern(this, FileTypes::StandardDatei, FileTypes::All());
        Fehlerstelle = QStringLiteral("1");
        if (m_LexikonDatei.isEmpty())
            return false;

        Fehlerstelle = QStringLiteral("2");
        const QFileInfo ziel(m_LexikonDatei);
        if (ziel.exists() && !ziel.isDir() && !ziel.isWritable()) {
            Fehlerstelle = QStringLiteral("3");
            hinweis(QStringLiteral("Die Datei ist schreibgeschützt!"));
            return false;
        }
        Fehlerstelle = QStringLiteral("4");
        if (!QFileInfo(ziel.absolutePath()).isWritable()) {
            Fehlerstelle = QStringLiteral("4.1");
            hinweis(QStringLiteral("Sie haben keine Schreibrechte im Verzeichnis für die Lexikondatei. "
                                   "Bitte sichern Sie das Lexikon in einem anderen Verzeichnis."));
            return false;
        }

        Fehlerstelle = QStringLiteral("4.2");
        SichereDatei datei(m_LexikonDatei);
        bool offen = false;
        try {
            offen = datei.oeffnen();
        } catch (...) {
            hinweis(QStringLiteral("Datei konnte nicht gesichert werden!"));
            return false;
        }
        Fehlerstelle = QStringLiteral("5");
        if (!offen) {
            Fehlerstelle = QStringLiteral("6");
            hinweis(QStringLiteral("Datei konnte nicht zum Schreiben geöffnet werden!"));
            return false;
        }

        Fehlerstelle = QStringLiteral("7");
        // The lines go to the file in blocks; the former file stays in place until all of
        // them are on the disk.
        constexpr qsizetype Block = 4 << 20;
        QByteArray inhalt = LexikonFormat::dateiAnfang();
        inhalt.reserve(Block + (64 << 10));
        bool geschrieben = true;
        bis = qint64(m_tabelle->rowCount()) - 1;
        Fehlerstelle = QStringLiteral("9");
        for (i = 0; i <= bis && geschrieben; ++i) {
            // The markers "10" to "13" of a row are only worked out when it fails (below).
            LexikonFormat::zeileAnhaengen(m_tabelle->eintrag(i), inhalt);
            if (inhalt.size() >= Block) {
                geschrieben = datei.schreiben(inhalt);
                inhalt.truncate(0);
            }
        }
        i = bis < 0 ? 0 : bis;
        Fehlerstelle = QStringLiteral("14");
        if (!geschrieben || !datei.schreiben(inhalt) || !datei.abschliessen()) {
            hinweis(QStringLiteral("Datei konnte nicht gesichert werden!"));
            return false;
        }
        return true;
    } catch (...) {
        QString Zeile;
        if (Fehlerstelle == QLatin1StringView("9") && i <= bis) {
            Fehlerstelle = QStringLiteral("12");
            try {
                Zeile = LexikonFormat::zeile(m_tabelle->eintrag(i));
            } catch (...) {
                Fehlerstelle = QStringLiteral("10");
            }
        }
        Fehlerbehandlung(u"Lexikon/LexikonSichern, Fehlerstelle: " % Fehlerstelle % u"; i=" % QString::number(i)
                             % u"; bis=" % QString::number(bis) % u"; Zeile=" % Zeile,
                         std::current_exception());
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
        sortiere(0);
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
        sortiere(0);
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
