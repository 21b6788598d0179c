// Loading, saving and merging lexicon files, and the commands that start them.

#include "history/Verlauf.h"
#include "history/Wiederherstellung.h"
#include "lexicon/FileTypes.h"
#include "lexicon/LexikonDatei.h"
#include "lexicon/LexikonTabelle.h"
#include "mainwindow/Hintergrundladen.h"
#include "mainwindow/Lexikon.h"
#include "mainwindow/LexikonListe.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QStringBuilder>

using namespace Qt::StringLiterals;

namespace {

// Lines that were not UTF-8 were read as Windows-1252; the notice says which.
QString windows1252Hinweis(qsizetype zeilen, qsizetype erste)
{
    if (zeilen == 1)
        return u"Zeile %1 der Datei ist nicht in UTF-8 geschrieben. Sie wurde als Windows-1252 gelesen und wird "
               u"beim Sichern als UTF-8 geschrieben."_s.arg(erste);
    return u"%1 Zeilen der Datei sind nicht in UTF-8 geschrieben, die erste ist Zeile %2. Sie wurden als "
           u"Windows-1252 gelesen und werden beim Sichern als UTF-8 geschrieben."_s.arg(zeilen)
               .arg(erste);
}

// A link in the lexicon's place that leads to no file is neither read nor replaced.
QString verweisOhneDatei(const QString &pfad)
{
    return u"Die Lexikondatei ist ein Verweis, der auf keine Datei führt: "_s + QDir::toNativeSeparators(pfad);
}

} // namespace

QString Lexikon::waehleDatei()
{
    return m_dialoge->dateiOeffnen(this, u"Wähle Lexikon"_s,
                                   QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), FileTypes::All());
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
    const QString routine = hinzu ? u"Lexikon/LexikonHinzu"_s : u"Lexikon/LexikonLaden"_s;
    zelleUebernehmen();
    if (m_laden)
        return; // one file at a time: its commands wait for the table to be complete
    try {
        if (m_LexikonDatei.isEmpty())
            m_LexikonDatei = waehleDatei();
        if (!hinzu && !sperreZumLaden(m_LexikonDatei)) {
            // Not opened: the current file stays as it was.
            m_LexikonDatei = zurueck;
            zeigeZeilenzahl();
            return;
        }
        // A large file is read in the background; the window shows it coming.
        const QFileInfo info(m_LexikonDatei);
        if (!m_LexikonDatei.startsWith(u":/") && info.isFile() && info.size() >= m_hintergrundAb) {
            ladeImHintergrund(hinzu, zurueck, info.size());
            if (!hinzu && !m_laden)
                sperreNachfuehren();
            return;
        }
        auto gelesen = LexikonDatei::lesen(m_LexikonDatei, [this](qint64 groesse, qint64 bedarf, qint64 frei) {
            return m_dialoge->trotzGroesseLaden(this, groesse, bedarf, frei);
        });
        // A copy: a refused file puts the one before back into m_LexikonDatei.
        const QString gelesenAus = m_LexikonDatei;
        uebernimm(gelesen, hinzu, zurueck, gelesenAus);
    } catch (...) {
        if (!hinzu)
            sperreNachfuehren();
        Fehlerbehandlung(routine, std::current_exception());
    }
}

void Lexikon::uebernimm(LexikonDatei::Gelesen &gelesen, bool hinzu, const QString &zurueck, const QString &datei)
{
    using Status = LexikonDatei::Gelesen::Status;
    // A file that turns out not to be a lexicon must not become the target of the
    // next save: the current file goes back to the one before. A merge never changes the
    // current file: its command keeps it, also while the file is read in the background.
    const auto zurueckZurVorigen = [&] {
        if (!hinzu)
            m_LexikonDatei = zurueck;
    };
    switch (gelesen.status) {
    case Status::Fehlt:
        break;
    case Status::NichtGeoeffnet:
        zurueckZurVorigen();
        hinweis(u"Lexikon konnte nicht geöffnet werden"_s);
        break;
    case Status::FalscheDaten:
        zurueckZurVorigen();
        hinweisMitDetails(u"Falsche Daten"_s, falscheDatenDetails(datei));
        break;
    case Status::Abgebrochen:
        // The user chose not to load a file too large for the free memory.
        zurueckZurVorigen();
        break;
    case Status::VerweisOhneDatei:
        hinweis(verweisOhneDatei(m_LexikonDatei));
        zurueckZurVorigen();
        break;
    case Status::Gelesen: {
        auto &inhalt = gelesen.inhalt;
        if (hinzu) {
            const Verlauf::Befehl befehl(*m_verlauf, u"Lexikon hinzufügen"_s);
            m_tabelle->haengeAn(std::move(inhalt.zeilen));
            DoppelteEintraegeEntfernen();
        } else {
            m_tabelle->ersetzeAlle(std::move(inhalt.zeilen));
            m_bekannteDatei = m_LexikonDatei;
            // A file that changed while it was read is not what was read: a save asks
            // before it replaces it.
            m_bekannterStand = gelesen.stand;
            if (inhalt.ueberschriften)
                m_tabelle->setHeadings(*inhalt.ueberschriften);
            m_wiederherstellung->neueBasis(m_LexikonDatei, gelesen.stand);
            setLexChanged(false);
            ListBox1_Change();
            // The term of the lexicon before is no row of this one.
            m_Label3->clear();
        }
        if (inhalt.kodierung == LexikonFormat::Kodierung::Windows1252)
            hinweis(windows1252Hinweis(inhalt.windows1252Zeilen, inhalt.ersteWindows1252Zeile));
        // Changed while it was read, or since, before the table took it.
        if (gelesen.geaendertBeimLesen
            || (!hinzu && gelesen.stand.vorhanden && LexikonDatei::stand(m_LexikonDatei) != gelesen.stand)) {
            zeigeZeilenzahl();
            geaendertBeimLesen(hinzu, zurueck);
        }
        break;
    }
    }
    if (!hinzu)
        sperreNachfuehren();
    zeigeZeilenzahl();
}

void Lexikon::geaendertBeimLesen(bool hinzu, const QString &zurueck)
{
    if (hinzu) {
        // The rows merged are one step: the user can take them back.
        hinweis(u"Die Lexikondatei wurde von einem anderen Programm verändert, während sie gelesen wurde. "
                u"Vielleicht wurde nicht alles hinzugefügt; „Rückgängig“ nimmt das Hinzufügen zurück."_s);
        return;
    }
    if (m_dialoge->erneutLaden(this, m_LexikonDatei))
        leseDatei(false, zurueck);
}

void Lexikon::ladeImHintergrund(bool hinzu, const QString &zurueck, qint64 groesse)
{
    // The memory question comes before the thread starts, so that no dialog is needed
    // while it runs.
    const qint64 bedarf = LexikonDatei::speicherbedarf(groesse);
    const qint64 frei = LexikonDatei::freierSpeicher();
    if (bedarf > frei && !m_dialoge->trotzGroesseLaden(this, groesse, bedarf, frei)) {
        m_LexikonDatei = zurueck;
        return;
    }
    auto laden = std::make_unique<Hintergrundladen>();
    laden->hinzu = hinzu;
    laden->zurueck = zurueck;
    laden->datei = m_LexikonDatei;
    laden->gesamt = groesse;
    sperreBefehle(*laden);
    Hintergrundladen *const l = laden.get();
    m_laden = std::move(laden);
    zeigeZeilenzahl();
    emit hintergrundLaedt(true);
    const QString pfad = m_LexikonDatei;
    l->faden = std::thread([this, l, pfad] {
        try {
            l->ergebnis = LexikonDatei::lesen(pfad, {}, [l](qint64 gelesen, qint64 gesamt) {
                l->gelesen = gelesen;
                l->gesamt = gesamt;
                return !l->abbrechen;
            });
        } catch (...) {
            l->fehler = std::current_exception();
        }
        // Reported to the window's thread; a window that is gone first waited for this thread.
        QMetaObject::invokeMethod(this, &Lexikon::hintergrundFertig, Qt::QueuedConnection);
    });
}

void Lexikon::hintergrundFertig()
{
    if (!m_laden)
        return; // stopped meanwhile
    const std::unique_ptr<Hintergrundladen> laden = beendeLaden(false);
    const QString routine = laden->hinzu ? u"Lexikon/LexikonHinzu"_s : u"Lexikon/LexikonLaden"_s;
    try {
        if (laden->fehler)
            std::rethrow_exception(laden->fehler);
        uebernimm(laden->ergebnis, laden->hinzu, laden->zurueck, laden->datei);
    } catch (...) {
        Fehlerbehandlung(routine, std::current_exception());
    }
    zeigeZeilenzahl();
}

void Lexikon::brichLadenAb()
{
    if (!m_laden)
        return;
    const std::unique_ptr<Hintergrundladen> laden = beendeLaden(true);
    if (!laden->hinzu)
        m_LexikonDatei = laden->zurueck;
    if (!laden->hinzu)
        sperreNachfuehren();
    zeigeZeilenzahl();
}

std::unique_ptr<Hintergrundladen> Lexikon::beendeLaden(bool abbrechen)
{
    std::unique_ptr<Hintergrundladen> laden = std::move(m_laden);
    laden->abbrechen = abbrechen;
    laden->faden.join();
    for (const QPointer<QAction> &a : std::as_const(laden->gesperrt))
        if (a)
            a->setEnabled(true);
    centralWidget()->setEnabled(true);
    verlaufsAktionenAktualisieren();
    emit hintergrundLaedt(false);
    return laden;
}

void Lexikon::sperreBefehle(Hintergrundladen &laden)
{
    // No command may act on a table that is not complete: the menus' commands and the
    // controls wait until the file is read.
    // Quitting always works: it gives the reading up.
    for (QAction *a : findChildren<QAction *>()) {
        if (a->isEnabled() && !a->menu() && a->menuRole() != QAction::QuitRole) {
            a->setEnabled(false);
            laden.gesperrt.append(a);
        }
    }
    centralWidget()->setEnabled(false);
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
            m_LexikonDatei =
                m_dialoge->dateiSichern(this, FileTypes::StandardDatei.toString(), FileTypes::All(), sichernOrdner());
        Fehlerstelle = u"1"_s;
        if (m_LexikonDatei.isEmpty())
            return false;
        if (!sperreZumSichern())
            return false;

        // Another program (a sync client, a second Dorvak) may have written the file since this
        // window read or wrote it; its version is not replaced without asking.
        LexikonDatei::Stand jetzt = LexikonDatei::stand(m_LexikonDatei);
        if (m_bekannteDatei == m_LexikonDatei) {
            if (jetzt.vorhanden && jetzt != m_bekannterStand && !m_dialoge->ueberschreiben(this, m_LexikonDatei))
                return false;
        }
        // The file as it is now is the one this save replaces. One that another writer puts
        // there while the lexicon is written is not replaced without asking either.
        using Status = LexikonDatei::Gesichert::Status;
        auto g = LexikonDatei::schreiben(m_LexikonDatei, *m_tabelle, jetzt);
        while (g.status == Status::FremdGeaendert) {
            if (!m_dialoge->ueberschreiben(this, m_LexikonDatei))
                return false;
            jetzt = g.stand;
            g = LexikonDatei::schreiben(m_LexikonDatei, *m_tabelle, jetzt);
        }
        switch (g.status) {
        case Status::Gesichert:
            m_bekannteDatei = m_LexikonDatei;
            m_bekannterStand = g.stand;
            m_wiederherstellung->neueBasis(m_LexikonDatei, g.stand);
            return true;
        case Status::Schreibgeschuetzt:
            hinweis(u"Die Datei ist schreibgeschützt!"_s);
            break;
        case Status::OrdnerNichtBeschreibbar:
            hinweis(u"Sie haben keine Schreibrechte im Verzeichnis für die Lexikondatei. "
                    "Bitte sichern Sie das Lexikon in einem anderen Verzeichnis."_s);
            break;
        case Status::NichtGeoeffnet:
            hinweis(u"Datei konnte nicht zum Schreiben geöffnet werden!"_s);
            break;
        case Status::NichtGesichert:
            hinweis(u"Datei konnte nicht gesichert werden!"_s);
            break;
        case Status::FremdGeaendert:
            break; // the user kept the other version
        case Status::AndereSicherung:
            hinweis(u"Die Lexikondatei wird gerade von einem anderen Fenster gesichert. Bitte sichern Sie "
                    u"das Lexikon gleich noch einmal."_s);
            break;
        case Status::Fehler:
            Fehlerbehandlung(sicherungsRoutine(g.fehlerstelle, g.i, g.bis, g.zeile), g.ausnahme);
            break;
        case Status::VerweisOhneDatei:
            hinweis(verweisOhneDatei(m_LexikonDatei));
            break;
        }
        return false;
    } catch (...) {
        Fehlerbehandlung(sicherungsRoutine(Fehlerstelle, 0, 0, {}), std::current_exception());
        return false;
    }
}

Lexikon::NachDerFrage Lexikon::speicherfrageStellen(const QString &routine)
{
    zelleUebernehmen();
    if (!m_LexChanged)
        return NachDerFrage::Weiter;
    try {
        switch (m_dialoge->speicherfrage(this)) {
        case Dialoge::Antwort::Sichern:
            return LexikonSichern() ? NachDerFrage::Gesichert : NachDerFrage::Bleiben;
        case Dialoge::Antwort::NichtSichern:
            return NachDerFrage::Weiter;
        case Dialoge::Antwort::Abbrechen:
            return NachDerFrage::Bleiben;
        }
    } catch (...) {
        Fehlerbehandlung(routine, std::current_exception());
    }
    // The changes are not in a file: the caller leaves the table as it is.
    return NachDerFrage::Bleiben;
}

bool Lexikon::vorDemErsetzen()
{
    const NachDerFrage nach = speicherfrageStellen(u"Lexikon/LexikonLaden"_s);
    // Saved: the table stays the saved one when the load is cancelled after all.
    if (nach == NachDerFrage::Gesichert)
        setLexChanged(false);
    return nach != NachDerFrage::Bleiben;
}

void Lexikon::_fileLexikonOeffnen_Action()
{
    if (!vorDemErsetzen())
        return;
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

void Lexikon::_extrasStartlexikon_Action()
{
    // Merged like any lexicon file, with the merge's duplicate handling; the current file stays.
    const QString gemerkt = m_LexikonDatei;
    m_LexikonDatei = StartlexikonDatei.toString();
    LexikonHinzu();
    m_LexikonDatei = gemerkt;
}

void Lexikon::startlexikonZeigen()
{
    try {
        auto gelesen = LexikonDatei::lesen(StartlexikonDatei.toString());
        if (gelesen.status != LexikonDatei::Gelesen::Status::Gelesen)
            return;
        m_tabelle->ersetzeAlle(std::move(gelesen.inhalt.zeilen));
        m_wiederherstellung->neueBasis(StartlexikonDatei.toString(), {});
        setLexChanged(false);
        ListBox1_Change();
        zeigeZeilenzahl();
    } catch (...) {
        Fehlerbehandlung(u"Lexikon/LexikonLaden"_s, std::current_exception());
    }
}

namespace {

// What a record left by a crash would bring back, for the question.
QString beschreibung(const Wiederherstellung::Fund &f)
{
    auto dateiname = [](const QString &datei) {
        if (datei.isEmpty())
            return u"(noch ohne Datei)"_s;
        if (datei == Lexikon::StartlexikonDatei)
            return u"das Startlexikon"_s;
        return QDir::toNativeSeparators(datei);
    };
    QString text = u"Lexikon: "_s + dateiname(f.zieldatei);
    if (f.basis != f.zieldatei)
        text += u"\nGeändert wurde: "_s + dateiname(f.basis);
    text += u"\nZuletzt aufgezeichnet: "_s + QLocale().toString(f.zuletzt, QLocale::LongFormat);
    text += f.aenderungen == 1 ? u"\n1 Änderung:"_s
                               : u"\n%1 Änderungen, darunter:"_s.arg(QLocale().toString(f.aenderungen));
    for (const QString &zeile : f.beschreibung)
        text += u"\n• "_s + zeile;
    return text;
}

} // namespace

void Lexikon::wiederherstellungAnbieten()
{
    try {
        std::vector<Wiederherstellung::Fund> funde = Wiederherstellung::verwaiste(Wiederherstellung::ordner());
        for (const Wiederherstellung::Fund &f : funde) {
            if (f.andereFassung)
                continue; // for the version that wrote it
            if (!f.lesbar || !f.veraendert) {
                // Nothing that differs from a file: nothing to offer.
                Wiederherstellung::entferne(f);
                continue;
            }
            // The newest is offered; older ones wait for the next start.
            if (!m_dialoge->wiederherstellen(this, beschreibung(f))) {
                Wiederherstellung::entferne(f);
                return;
            }
            wiederherstellen(f);
            return;
        }
    } catch (...) {
        Fehlerbehandlung(u"Lexikon/Wiederherstellen"_s, std::current_exception());
    }
}

void Lexikon::wiederherstellen(const Wiederherstellung::Fund &f)
{
    // The changes are replayed on the file they were made to, read anew.
    brichLadenAb();
    Zeilenspeicher zeilen;
    std::optional<QString> ueberschriften;
    if (!f.basis.isEmpty()) {
        auto gelesen = LexikonDatei::lesen(f.basis);
        const bool unveraendert = f.basis.startsWith(u":/") || gelesen.stand == f.basisStand;
        if (gelesen.status != LexikonDatei::Gelesen::Status::Gelesen || !unveraendert) {
            hinweis(u"Die ungesicherten Änderungen können nicht wiederhergestellt werden: Die Lexikondatei „%1“ "
                    u"wurde seitdem verändert oder kann nicht gelesen werden. Die Aufzeichnung der Änderungen bleibt "
                    u"erhalten: %2"_s.arg(QDir::toNativeSeparators(f.basis), QDir::toNativeSeparators(f.pfad)));
            return;
        }
        zeilen = std::move(gelesen.inhalt.zeilen);
        ueberschriften = gelesen.inhalt.ueberschriften;
    }
    QString fehler;
    if (!Wiederherstellung::anwenden(f.schritte, zeilen, &fehler)) {
        hinweis(u"Die ungesicherten Änderungen können nicht wiederhergestellt werden: %1 Die Aufzeichnung der "
                u"Änderungen bleibt erhalten: %2"_s.arg(fehler, QDir::toNativeSeparators(f.pfad)));
        return;
    }
    m_tabelle->ersetzeAlle(std::move(zeilen));
    if (ueberschriften)
        m_tabelle->setHeadings(*ueberschriften);
    m_LexikonDatei = f.zieldatei == StartlexikonDatei ? QString() : f.zieldatei;
    // The lock of a file no longer current goes; the restored file's is taken by its first save.
    sperreNachfuehren();
    m_bekannteDatei = f.basis;
    m_bekannterStand = f.basisStand;
    // This window's record continues the one restored, which goes once the new one is written.
    m_wiederherstellung->uebernimm(f);
    Wiederherstellung::entferne(f);
    setLexChanged(true);
    ListBox1_Change();
    zeigeZeilenzahl();
}

void Lexikon::_fileLexikonsichern_Action()
{
    sortiertSichern(u"App/FileLexikonSichern"_s);
}

void Lexikon::_fileLexikonsichernals_Action()
{
    m_LexikonDatei.clear(); // so that the save dialog is shown
    sortiertSichern(u"App/FileLexikonSichernAls"_s);
}

// The save commands sort by term first. The lexicon counts as saved only when the file
// was written: after a cancelled dialog or a failure, closing still asks.
void Lexikon::sortiertSichern(const QString &routine)
{
    zelleUebernehmen();
    try {
        sortiere(Eintrag::Begriff);
        if (LexikonSichern())
            setLexChanged(false);
    } catch (...) {
        Fehlerbehandlung(routine, std::current_exception());
    }
}

void Lexikon::sichern_Action()
{
    zelleUebernehmen();
    try {
        if (m_dateiknoepfe == Dateiknoepfe::HinzuSichernAls)
            m_LexikonDatei.clear();
        m_sichern->setEnabled(false);
        m_sichern->setText(u"Sortiere"_s);
        m_sichern->repaint();
        sortiere(Eintrag::Begriff);
        m_sichern->setText(u"Sichern"_s);
        m_sichern->repaint();
        if (LexikonSichern())
            setLexChanged(false);
    } catch (...) {
        Fehlerbehandlung(u"Lexikon/sichern/Action"_s);
    }
    m_sichern->setEnabled(true);
    // The buttons show their plain captions again; while Alt is still held, the next tick
    // switches them back.
    m_dateiknoepfe = Dateiknoepfe::LadenSichern;
    dateiknoepfeBeschriften();
}

void Lexikon::PushButton1_Action()
{
    // Loading asks first when the table is changed.
    const bool laden = m_dateiknoepfe == Dateiknoepfe::LadenSichern;
    if (laden && !vorDemErsetzen())
        return;
    const QString gemerkt = m_LexikonDatei;
    m_LexikonDatei.clear();
    if (laden) {
        LexikonLaden(gemerkt);
    } else {
        LexikonHinzu();
        m_LexikonDatei = gemerkt;
    }
}
