#pragma once

#include "platform/Dialoge.h"

#include <QDialog>
#include <QStringList>

#include <deque>
#include <functional>

// Scripted dialogs for tests: records every message and answers from prepared lists.
// A file dialog without a prepared answer is cancelled; the save question without one
// answers "Abbrechen".
class TestDialoge final : public Dialoge
{
public:
    struct Dateidialog
    {
        QString titel;
        QString ordner;
        QString filter;
        QString startordner = {}; // the folder a save dialog starts in
    };

    QStringList hinweise;
    QStringList fehlerberichte;
    QStringList hinweisDetails; // what a notice said below its text, one entry a notice with details
    int speicherfragen = 0;
    std::deque<Antwort> antworten;
    std::deque<QString> oeffnenAntworten;
    std::deque<QString> sichernAntworten;
    QList<Dateidialog> oeffnenDialoge;
    QList<Dateidialog> sichernDialoge;
    QStringList ueberschreibFragen;
    QList<qint64> groessenFragen;
    std::deque<bool> groessenAntworten;
    std::deque<bool> ueberschreibAntworten;
    QStringList wiederherstellungsFragen;
    std::deque<bool> wiederherstellungsAntworten;
    QStringList neuladeFragen;
    std::deque<bool> neuladeAntworten;
    struct Sperrfrage
    {
        QString datei;
        QString rechner;
        qint64 prozess = 0;
    };
    QList<Sperrfrage> sperrFragen;
    std::deque<Sperrantwort> sperrAntworten;
    // The program's own dialogs shown, by object name; each prepared answer may set the
    // dialog's controls and says whether it is accepted.
    QStringList gezeigteDialoge;
    std::deque<std::function<bool(QDialog &)>> dialogAntworten;

    void hinweis(QWidget *, const QString &text) override { hinweise << text; }
    void hinweisMitDetails(QWidget *, const QString &text, const QString &details) override
    {
        hinweise << text;
        hinweisDetails << details;
    }
    void fehlerbericht(QWidget *, const QString &meldung) override { fehlerberichte << meldung; }
    Antwort speicherfrage(QWidget *) override
    {
        ++speicherfragen;
        return naechste(antworten, Antwort::Abbrechen);
    }
    QString dateiOeffnen(QWidget *, const QString &titel, const QString &ordner, const QString &filter) override
    {
        oeffnenDialoge.append({titel, ordner, filter});
        return naechste(oeffnenAntworten, QString());
    }
    // Loading a file larger than the free memory allows; without a prepared answer: no.
    bool trotzGroesseLaden(QWidget *, qint64 groesse, qint64, qint64) override
    {
        groessenFragen << groesse;
        return naechste(groessenAntworten, false);
    }
    // Overwriting a file another program changed; without a prepared answer: no.
    bool ueberschreiben(QWidget *, const QString &datei) override
    {
        ueberschreibFragen << datei;
        return naechste(ueberschreibAntworten, false);
    }
    // Unsaved changes found after a crash; without a prepared answer: give them up.
    bool wiederherstellen(QWidget *, const QString &beschreibung) override
    {
        wiederherstellungsFragen << beschreibung;
        return naechste(wiederherstellungsAntworten, false);
    }
    // A file that changed while it was read; without a prepared answer: keep what was read.
    bool erneutLaden(QWidget *, const QString &datei) override
    {
        neuladeFragen << datei;
        return naechste(neuladeAntworten, false);
    }
    // A lexicon file another window has open; without a prepared answer: open it anyway, as
    // a window did before files were locked.
    Sperrantwort gesperrt(QWidget *, const QString &datei, const QString &rechner, qint64 prozess) override
    {
        sperrFragen.append({datei, rechner, prozess});
        return naechste(sperrAntworten, Sperrantwort::TrotzdemOeffnen);
    }
    // A dialog of the program's own; without a prepared answer it is cancelled.
    bool zeigen(QDialog &dialog) override
    {
        gezeigteDialoge << dialog.objectName();
        const auto antwort = naechste(dialogAntworten, std::function<bool(QDialog &)>());
        return antwort && antwort(dialog);
    }
    QString dateiSichern(QWidget *, const QString &vorschlag, const QString &filter, const QString &ordner) override
    {
        sichernDialoge.append({QString(), vorschlag, filter, ordner});
        return naechste(sichernAntworten, QString());
    }

    [[nodiscard]] QStringList alleMeldungen() const { return hinweise + fehlerberichte; }

private:
    template<typename T>
    static T naechste(std::deque<T> &liste, T ersatz)
    {
        if (liste.empty())
            return ersatz;
        T t = liste.front();
        liste.pop_front();
        return t;
    }
};
