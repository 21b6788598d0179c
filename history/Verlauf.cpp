#include "history/Verlauf.h"

#include <QUndoCommand>

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

// One step: the changes of one command, in the order they were made.
class Verlauf::Schritt final : public QUndoCommand
{
public:
    Schritt(Verlauf &verlauf, const QString &name, Art art)
        : QUndoCommand(name), m_verlauf(verlauf), m_art(art), m_folge(verlauf.m_folge)
    {}

    [[nodiscard]] bool aendertInhalt() const
    {
        if (m_art != Art::Tippen)
            return m_art == Art::Aendernd;
        for (const Aenderung &a : aenderungen) {
            if (const auto *z = std::get_if<Zellenaenderung>(&a); z && z->alt.compare(z->neu, Qt::CaseInsensitive) != 0)
                return true;
        }
        return false;
    }

    std::vector<Aenderung> aenderungen;
    Auswahl vorher;
    Auswahl nachher;

    void undo() override
    {
        for (auto a = aenderungen.rbegin(); a != aenderungen.rend(); ++a) {
            m_verlauf.m_tabelle.nimmZurueck(*a);
            if (m_verlauf.m_beobachter)
                m_verlauf.m_beobachter->angewandt(*a, true);
        }
        if (m_verlauf.m_auswahlSetzen)
            m_verlauf.m_auswahlSetzen(vorher);
    }

    void redo() override
    {
        // The first time, the command has made its changes already.
        if (!std::exchange(m_gemacht, true))
            return;
        for (Aenderung &a : aenderungen) {
            m_verlauf.m_tabelle.machNochmal(a);
            if (m_verlauf.m_beobachter)
                m_verlauf.m_beobachter->angewandt(a, false);
        }
        if (m_verlauf.m_auswahlSetzen)
            m_verlauf.m_auswahlSetzen(nachher);
    }

    [[nodiscard]] int id() const override { return m_art == Art::Tippen ? 1 : -1; }

    bool mergeWith(const QUndoCommand *anderer) override
    {
        const auto *danach = static_cast<const Schritt *>(anderer);
        if (m_art != Art::Tippen || danach->m_art != Art::Tippen || danach->m_folge != m_folge
            || aenderungen.size() != 1 || danach->aenderungen.size() != 1)
            return false;
        auto *erste = std::get_if<Zellenaenderung>(&aenderungen.front());
        const auto *weitere = std::get_if<Zellenaenderung>(&danach->aenderungen.front());
        if (!erste || !weitere || erste->row != weitere->row || erste->column != weitere->column)
            return false;
        erste->neu = weitere->neu;
        nachher = danach->nachher;
        // Typed back to what it was: the step is gone.
        setObsolete(erste->alt == erste->neu);
        return true;
    }

    // A sort after the step: undone first when the step is undone.
    void sortierungAnfuegen(Umordnung umordnung)
    {
        if (!aenderungen.empty()) {
            if (auto *vorige = std::get_if<Umordnung>(&aenderungen.back()); vorige && vorige->sortiert) {
                // Two orders in a row are one: row i of the last order was row
                // vorige[umordnung[i]] before both.
                for (quint32 &r : umordnung.reihenfolge)
                    r = vorige->reihenfolge[r];
                vorige->reihenfolge = std::move(umordnung.reihenfolge);
                return;
            }
        }
        aenderungen.emplace_back(std::move(umordnung));
    }

private:
    Verlauf &m_verlauf;
    Art m_art;
    quint64 m_folge;
    bool m_gemacht = false;
};

Verlauf::Verlauf(LexikonTabelle &tabelle, QObject *parent) : QObject(parent), m_tabelle(tabelle), m_stapel(this)
{
    m_tabelle.setzeProtokoll(this);
    m_tabelleLebt = &m_tabelle;
    connect(&m_stapel, &QUndoStack::indexChanged, this, &Verlauf::stand);
    connect(&m_stapel, &QUndoStack::cleanChanged, this, &Verlauf::stand);
}

Verlauf::~Verlauf()
{
    // The table may have gone first, a sibling in the same parent.
    if (m_tabelleLebt)
        m_tabelle.setzeProtokoll(nullptr);
}

void Verlauf::setzeAuswahlWege(std::function<Auswahl()> lesen, std::function<void(const Auswahl &)> setzen)
{
    m_auswahlLesen = std::move(lesen);
    m_auswahlSetzen = std::move(setzen);
}

Verlauf::Auswahl Verlauf::auswahl() const
{
    return m_auswahlLesen ? m_auswahlLesen() : Auswahl();
}

Verlauf::Befehl::Befehl(Verlauf &verlauf, const QString &name, Art art) : m_verlauf(verlauf)
{
    if (m_verlauf.m_befehle++ > 0)
        return;
    if (art != Art::Tippen)
        m_verlauf.trenne();
    m_verlauf.m_offen = std::make_unique<Schritt>(m_verlauf, name, art);
    m_verlauf.m_offen->vorher = m_verlauf.auswahl();
}

Verlauf::Befehl::~Befehl()
{
    if (--m_verlauf.m_befehle > 0)
        return;
    std::unique_ptr<Schritt> schritt = std::move(m_verlauf.m_offen);
    if (!schritt || schritt->aenderungen.empty())
        return;
    schritt->nachher = m_verlauf.auswahl();
    m_verlauf.legeAb(std::move(schritt));
}

void Verlauf::legeAb(std::unique_ptr<Schritt> schritt)
{
    // The stack runs redo() once when it takes the step; the changes are made already.
    lege(schritt.release());
}

void Verlauf::lege(QUndoCommand *schritt)
{
    // The steps undone go when a step is pushed. Rows they held out of the table (merged
    // rows taken back, say) are referred to by nothing else.
    bool zeilenGehen = false;
    for (int i = m_stapel.index(); i < m_stapel.count() && !zeilenGehen; ++i) {
        for (const Aenderung &a : static_cast<const Schritt *>(m_stapel.command(i))->aenderungen) {
            const auto *z = std::get_if<Zeilenaenderung>(&a);
            zeilenGehen = zeilenGehen || (z && !z->zeilen.empty());
        }
    }
    m_stapel.push(schritt);
    if (zeilenGehen)
        (void)m_tabelle.gibUnbenutztenTextFrei();
}

void Verlauf::gehalteneZeilen(const std::function<void(std::span<const Zeilenspeicher::Zeile>)> &jede) const
{
    auto von = [&](const std::vector<Aenderung> &aenderungen) {
        for (const Aenderung &a : aenderungen) {
            if (const auto *z = std::get_if<Zeilenaenderung>(&a); z && !z->zeilen.empty())
                jede(z->zeilen);
        }
    };
    for (int i = 0; i < m_stapel.count(); ++i)
        von(static_cast<const Schritt *>(m_stapel.command(i))->aenderungen);
    if (m_offen)
        von(m_offen->aenderungen);
}

void Verlauf::geaendert(Aenderung aenderung)
{
    if (m_beobachter)
        m_beobachter->angewandt(aenderung, false);
    if (m_offen) {
        m_offen->aenderungen.push_back(std::move(aenderung));
        return;
    }
    QString name;
    Art art = Art::Aendernd;
    if (auto *u = std::get_if<Umordnung>(&aenderung)) {
        if (u->sortiert) {
            sortierungAnfuegen(std::move(*u));
            return;
        }
        name = u"Zeilen verschieben"_s;
        art = Art::OhneVermerk;
    } else if (const auto *z = std::get_if<Zeilenaenderung>(&aenderung)) {
        name = z->eingefuegt ? u"Zeilen einfügen"_s : u"Zeilen löschen"_s;
    } else {
        name = u"Zelle ändern"_s;
    }
    trenne();
    auto schritt = std::make_unique<Schritt>(*this, name, art);
    schritt->vorher = schritt->nachher = auswahl();
    if (const auto *u = std::get_if<Umordnung>(&aenderung))
        schritt->vorher = vorDerUmordnung(schritt->nachher, *u);
    schritt->aenderungen.push_back(std::move(aenderung));
    legeAb(std::move(schritt));
}

void Verlauf::sortierungAnfuegen(Umordnung umordnung)
{
    trenne();
    if (m_stapel.canRedo()) {
        // The steps undone were made on the order before the sort: they cannot follow it.
        // An empty step marked obsolete takes them off the stack and is not kept itself.
        auto *leer = new QUndoCommand;
        leer->setObsolete(true);
        lege(leer);
    }
    if (m_stapel.index() > 0) {
        // The step is the stack's own; it is changed, not replaced, so that the stack's
        // notion of the saved state stays: a sort does not make the lexicon changed.
        auto *vorige = const_cast<Schritt *>(static_cast<const Schritt *>(m_stapel.command(m_stapel.index() - 1)));
        vorige->sortierungAnfuegen(std::move(umordnung));
        vorige->nachher = auswahl();
    }
    emit stand();
}

// The selection follows its rows when they are moved: where the rows it holds now stood before.
Verlauf::Auswahl Verlauf::vorDerUmordnung(const Auswahl &nachher, const Umordnung &umordnung)
{
    const auto &r = umordnung.reihenfolge;
    std::vector<qint64> zeilen;
    for (const auto &[erste, letzte] : nachher.zeilen) {
        for (qint64 i = erste; i <= letzte && i < qint64(r.size()); ++i)
            zeilen.push_back(r[size_t(i)]);
    }
    std::sort(zeilen.begin(), zeilen.end());
    Auswahl vorher;
    for (const qint64 z : zeilen) {
        if (!vorher.zeilen.empty() && vorher.zeilen.back().second + 1 == z)
            vorher.zeilen.back().second = z;
        else
            vorher.zeilen.emplace_back(z, z);
    }
    vorher.zeile = nachher.zeile >= 0 && nachher.zeile < qint64(r.size()) ? r[size_t(nachher.zeile)] : -1;
    vorher.spalte = nachher.spalte;
    return vorher;
}

bool Verlauf::veraendert() const
{
    const int sauber = m_stapel.cleanIndex();
    if (sauber < 0)
        return true;
    const int jetzt = m_stapel.index();
    for (int i = std::min(sauber, jetzt); i < std::max(sauber, jetzt); ++i) {
        if (static_cast<const Schritt *>(m_stapel.command(i))->aendertInhalt())
            return true;
    }
    return false;
}

void Verlauf::neuerInhalt()
{
    if (m_beobachter)
        m_beobachter->neuerInhalt();
    if (m_offen)
        m_offen->aenderungen.clear();
    m_stapel.clear();
    emit stand();
}

void Verlauf::rueckgaengig()
{
    trenne();
    m_stapel.undo();
    trenne();
}

void Verlauf::wiederholen()
{
    trenne();
    m_stapel.redo();
    trenne();
}
