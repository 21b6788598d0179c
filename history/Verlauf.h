#pragma once

#include "lexicon/LexikonTabelle.h"

#include <QObject>
#include <QPointer>
#include <QUndoStack>

#include <functional>
#include <memory>

// The history of the lexicon table: every change the table reports becomes a step on an
// undo stack, or part of one, so that it can be taken back and made again exactly: the
// rows, their order, their cells and the selection.
//
// The changes of one command (Befehl) are one step, named after it. A change outside any
// command is a step of its own (a cell edited in the list, rows dragged), except a sort:
// it changes no content and is no step; it joins the step before it, so that undoing that
// step restores the order it left. Typing into one cell is one step until the row or the
// command changes (trenne). A new content of the table (a file loaded) starts a new history.
// Steps undone and then dropped by a new step give back the text of the rows they held.
class Verlauf final
    : public QObject
    , private LexikonTabelle::Protokoll
{
    Q_OBJECT

public:
    // The selected rows and the current cell, as they were before and after a step.
    struct Auswahl
    {
        LexikonTabelle::Bereiche zeilen;
        qint64 zeile = -1;
        int spalte = 0;
        bool operator==(const Auswahl &) const = default;
    };

    // Hears of every change as the table stands right after it: made, made again, or
    // taken back (zurueck); and of a new content of the table.
    class Beobachter
    {
    public:
        virtual ~Beobachter() = default;
        virtual void angewandt(const Aenderung &aenderung, bool zurueck) = 0;
        virtual void neuerInhalt() = 0;
    };

    explicit Verlauf(LexikonTabelle &tabelle, QObject *parent = nullptr);
    ~Verlauf() override;

    [[nodiscard]] QUndoStack &stapel() { return m_stapel; }
    [[nodiscard]] const QUndoStack &stapel() const { return m_stapel; }

    // How the selection is read around a step and set again when it is undone or redone.
    void setzeAuswahlWege(std::function<Auswahl()> lesen, std::function<void(const Auswahl &)> setzen);

    // What a step does to the lexicon as it would be saved.
    enum class Art {
        Aendernd,    // it changes the lexicon
        OhneVermerk, // the lexicon does not count as changed by it (rows put in another order)
        Tippen,      // typing into a cell: it joins the typing step before it in the same
                     // cell; a change of letter case alone does not count
    };

    // While a Befehl lives, the table's changes are one step, named name. A Befehl inside
    // another adds to the outer one.
    class Befehl
    {
    public:
        Befehl(Verlauf &verlauf, const QString &name, Art art = Art::Aendernd);
        ~Befehl();
        Befehl(const Befehl &) = delete;
        Befehl &operator=(const Befehl &) = delete;

    private:
        Verlauf &m_verlauf;
    };

    // One at a time; none when null.
    void setzeBeobachter(Beobachter *beobachter) { m_beobachter = beobachter; }

    // Typing after this begins a new step.
    void trenne() { ++m_folge; }
    // Whether a step that changes the lexicon lies between the state last marked clean
    // (loaded or saved) and the current one, or no state is marked.
    [[nodiscard]] bool veraendert() const;
    void rueckgaengig();
    void wiederholen();

signals:
    // The steps or the place in them changed: captions and enabled states may follow.
    void stand();

private:
    class Schritt;

    void geaendert(Aenderung aenderung) override;
    void neuerInhalt() override;
    void gehalteneZeilen(const std::function<void(std::span<const Zeilenspeicher::Zeile>)> &jede) const override;
    // Pushes a step; when that drops undone steps that held removed rows, the text only
    // they referred to is given back.
    void lege(QUndoCommand *schritt);
    // A sort joins the step before it; a step undone before it can no longer be redone.
    void sortierungAnfuegen(Umordnung umordnung);
    [[nodiscard]] Auswahl auswahl() const;
    [[nodiscard]] static Auswahl vorDerUmordnung(const Auswahl &nachher, const Umordnung &umordnung);
    void legeAb(std::unique_ptr<Schritt> schritt);

    LexikonTabelle &m_tabelle;
    QPointer<LexikonTabelle> m_tabelleLebt;
    QUndoStack m_stapel;
    std::function<Auswahl()> m_auswahlLesen;
    std::function<void(const Auswahl &)> m_auswahlSetzen;
    std::unique_ptr<Schritt> m_offen; // the step of the running command
    int m_befehle = 0;                // commands running, one inside the other
    quint64 m_folge = 0;
    Beobachter *m_beobachter = nullptr;
};
