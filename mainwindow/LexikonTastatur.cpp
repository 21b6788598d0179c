// Keyboard ways to what the mouse does in the lexicon window: letters for every menu
// entry, the labels' keys, the editing commands opened from the keyboard, sorting, moving
// rows and the divider; and what the window tells of itself: the current file, the sort
// that follows the history, what was wrong with a file that is no lexicon.

#include "history/Verlauf.h"
#include "lexicon/LexikonFormat.h"
#include "lexicon/LexikonTabelle.h"
#include "mainwindow/Lexikon.h"
#include "mainwindow/LexikonListe.h"
#include "platform/Plattform.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStyleOptionMenuItem>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// The letter that chooses a menu entry, kept beside its text: the described texts stay as
// they are, so the letter cannot be an "&" in them.
constexpr const char *Buchstabe = "zugriffsbuchstabe";

QChar buchstabeVon(const QAction *a)
{
    const QString b = a->property(Buchstabe).toString();
    return b.isEmpty() ? QChar() : b.front();
}

// The letter an "&" in the text gives, if any.
QChar eigenerBuchstabe(const QAction *a)
{
    const QKeySequence s = QKeySequence::mnemonic(a->text());
    if (s.isEmpty())
        return {};
    return QChar(char16_t(s[0].key())).toLower();
}

// The text with the letter underlined where it first stands: "&" before it, any "&" of
// the text itself doubled.
QString mitUnterstrich(const QString &text, QChar buchstabe)
{
    QString ergebnis;
    bool gesetzt = false;
    for (const QChar c : text) {
        if (c == u'&') {
            ergebnis += u"&&"_s;
            continue;
        }
        if (!gesetzt && c.toLower() == buchstabe) {
            ergebnis += u'&';
            gesetzt = true;
        }
        ergebnis += c;
    }
    return ergebnis;
}

// Gives every entry of a menu a letter of its text that no other entry of the menu has:
// the first letter of a word, the earlier words first, else any letter of it. An entry
// whose text has an "&" keeps that letter.
void buchstabenVergeben(QMenu *menu)
{
    QList<QChar> belegt;
    const QList<QAction *> eintraege = menu->actions();
    for (const QAction *a : eintraege) {
        if (const QChar c = eigenerBuchstabe(a); !c.isNull())
            belegt << c;
    }
    for (QAction *a : eintraege) {
        if (a->isSeparator() || !eigenerBuchstabe(a).isNull()) {
            a->setProperty(Buchstabe, QVariant());
            continue;
        }
        const QString text = a->text().section(u'\t', 0, 0).toLower();
        // A letter given before stays while the text holds it.
        if (const QChar alt = buchstabeVon(a); !alt.isNull() && text.contains(alt) && !belegt.contains(alt)) {
            belegt << alt;
            continue;
        }
        QList<QChar> kandidaten;
        bool wortanfang = true;
        for (const QChar c : text) {
            if (c.isLetter() && wortanfang)
                kandidaten << c;
            wortanfang = !c.isLetter();
        }
        for (const QChar c : text) {
            if (c.isLetter())
                kandidaten << c;
        }
        a->setProperty(Buchstabe, QVariant());
        for (const QChar c : std::as_const(kandidaten)) {
            if (!belegt.contains(c)) {
                a->setProperty(Buchstabe, QString(c));
                belegt << c;
                break;
            }
        }
    }
}

// Draws the letter of each menu entry underlined, as the style draws an "&".
class MenueStil final : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *menu = qobject_cast<const QMenu *>(widget);
        const auto *eintrag = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (element == CE_MenuItem && menu && eintrag) {
            const QString text = eintrag->text.section(u'\t', 0, 0);
            for (const QAction *a : menu->actions()) {
                const QChar b = buchstabeVon(a);
                if (!b.isNull() && a->text() == text) {
                    QStyleOptionMenuItem kopie(*eintrag);
                    kopie.text = mitUnterstrich(text, b) + eintrag->text.mid(text.size());
                    QProxyStyle::drawControl(element, &kopie, painter, widget);
                    return;
                }
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// Lets each menu of the menu bar, and each menu added later, choose its entries by their
// letters.
class Menuebuchstaben final : public QObject
{
public:
    Menuebuchstaben(QMenuBar *leiste, QObject *parent) : QObject(parent), m_stil(new MenueStil)
    {
        m_stil->setParent(this);
        leiste->installEventFilter(this);
        for (QAction *a : leiste->actions()) {
            if (a->menu())
                anmelden(a->menu());
        }
    }

    void anmelden(QMenu *menu)
    {
        if (m_menues.contains(menu))
            return;
        m_menues << menu;
        menu->setStyle(m_stil);
        menu->installEventFilter(this);
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            buchstabenVergeben(menu);
            for (QAction *a : menu->actions()) {
                if (a->menu())
                    anmelden(a->menu());
            }
        });
        buchstabenVergeben(menu);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ActionAdded) {
            if (auto *a = static_cast<QActionEvent *>(event)->action(); a && a->menu())
                anmelden(a->menu());
            return false;
        }
        auto *menu = qobject_cast<QMenu *>(watched);
        if (!menu || event->type() != QEvent::KeyPress)
            return false;
        const auto *taste = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers mod = taste->modifiers() & ~Qt::KeypadModifier;
        if (mod != Qt::NoModifier && mod != Qt::AltModifier && mod != Qt::ShiftModifier)
            return false;
        QChar c;
        if (taste->text().size() == 1 && taste->text().front().isLetter())
            c = taste->text().front().toLower();
        else if (taste->key() >= Qt::Key_A && taste->key() <= Qt::Key_Z)
            c = QChar(u'a' + (taste->key() - Qt::Key_A));
        if (c.isNull())
            return false;
        for (QAction *a : menu->actions()) {
            if (buchstabeVon(a) != c || !a->isVisible())
                continue;
            if (a->isEnabled()) {
                // Chosen as with the arrows and Return: the menu closes and the entry acts,
                // or its submenu opens.
                menu->setActiveAction(a);
                QKeyEvent eingabe(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QCoreApplication::sendEvent(menu, &eingabe);
            }
            return true;
        }
        return false;
    }

private:
    MenueStil *m_stil;
    QList<QPointer<QMenu>> m_menues;
};

// Alt+Up and Alt+Down open a focused popup, as they always do there: it takes them before
// the window's shortcuts that move rows.
class PopupTasten final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto *taste = static_cast<QKeyEvent *>(event);
            if (taste->modifiers() == Qt::AltModifier && (taste->key() == Qt::Key_Up || taste->key() == Qt::Key_Down))
                event->accept();
        }
        return false;
    }
};

QAction *neuerEintrag(QMenu *menu, const char *name, const QString &text, const QKeySequence &kuerzel)
{
    QAction *a = menu->addAction(text);
    a->setObjectName(QLatin1StringView(name));
    a->setShortcut(kuerzel);
    a->setShortcutContext(Qt::WindowShortcut);
    return a;
}

bool istTextfeld(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w);
}

} // namespace

void Lexikon::tastaturAnlegen()
{
    QMenuBar *leiste = menuBar();
    auto *datei = findChild<QMenu *>(u"FileMenu"_s);
    auto *bearbeiten = findChild<QMenu *>(u"EditMenu"_s);

    // The current file, named in the File menu.
    datei->addSeparator();
    m_dateiEintrag = datei->addAction(QString());
    m_dateiEintrag->setObjectName(u"FileAktuelleDatei"_s);
    m_dateiEintrag->setEnabled(false);
    connect(datei, &QMenu::aboutToShow, this, &Lexikon::dateiZeigen);

    // The editing commands follow the control that had the focus before the menu opened:
    // opening it from the keyboard gives the focus to the menu bar first.
    auto vorher = std::make_shared<QPointer<QWidget>>();
    auto textbefehleFreigeben = [this, vorher] {
        QWidget *fokus = QApplication::focusWidget();
        if (!fokus || qobject_cast<QMenuBar *>(fokus) || qobject_cast<QMenu *>(fokus))
            fokus = *vorher;
        const bool text = fokus && fokus->window() == this && istTextfeld(fokus);
        for (const char *name : {"EditCut", "EditCopy", "EditPaste"}) {
            if (auto *a = findChild<QAction *>(QLatin1StringView(name)))
                a->setEnabled(text && !laedt());
        }
    };
    connect(qApp, &QApplication::focusChanged, this, [vorher, textbefehleFreigeben](QWidget *, QWidget *jetzt) {
        // When the menu bar takes the focus, the control before it still counts.
        if (jetzt && !qobject_cast<QMenuBar *>(jetzt) && !qobject_cast<QMenu *>(jetzt))
            *vorher = jetzt;
        textbefehleFreigeben();
    });
    connect(bearbeiten, &QMenu::aboutToShow, this, textbefehleFreigeben);

    // Sorting, moving rows and the divider without the mouse.
    bearbeiten->addSeparator();
    QMenu *sortieren = bearbeiten->addMenu(u"Sortieren nach"_s);
    sortieren->setObjectName(u"EditSortierenNach"_s);
    auto *spalten = new QActionGroup(sortieren);
    spalten->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    QList<QAction *> spaltenEintraege;
    for (int spalte = 0; spalte < LexikonTabelle::Spalten; ++spalte) {
        QAction *a = sortieren->addAction(QString());
        a->setObjectName(u"SortierenSpalte%1"_s.arg(spalte));
        a->setCheckable(true);
        spalten->addAction(a);
        spaltenEintraege << a;
        connect(a, &QAction::triggered, this, [this, spalte] { sortiereNach(spalte, m_sortRichtung); });
    }
    sortieren->addSeparator();
    auto *richtungen = new QActionGroup(sortieren);
    QAction *auf = sortieren->addAction(u"Aufsteigend"_s);
    QAction *ab = sortieren->addAction(u"Absteigend"_s);
    auf->setObjectName(u"SortierenAufsteigend"_s);
    ab->setObjectName(u"SortierenAbsteigend"_s);
    for (const auto &[a, richtung] : {std::pair{auf, Qt::AscendingOrder}, std::pair{ab, Qt::DescendingOrder}}) {
        a->setCheckable(true);
        richtungen->addAction(a);
        connect(a, &QAction::triggered, this,
                [this, richtung] { sortiereNach(int(m_sortierspalte.value_or(Eintrag::Begriff)), richtung); });
    }
    connect(sortieren, &QMenu::aboutToShow, this, [this, spaltenEintraege, auf, ab] {
        // The headings a file brought name the columns.
        for (int spalte = 0; spalte < spaltenEintraege.size(); ++spalte) {
            spaltenEintraege[spalte]->setText(m_tabelle->headerData(spalte, Qt::Horizontal).toString());
            spaltenEintraege[spalte]->setChecked(m_sortierspalte == spalte);
        }
        (m_sortRichtung == Qt::AscendingOrder ? auf : ab)->setChecked(true);
    });

    connect(neuerEintrag(bearbeiten, "EditZeilenHoch", u"Zeilen nach oben"_s, QKeySequence(Qt::ALT | Qt::Key_Up)),
            &QAction::triggered, this, [this] { zeilenVerschieben(-1); });
    connect(neuerEintrag(bearbeiten, "EditZeilenRunter", u"Zeilen nach unten"_s, QKeySequence(Qt::ALT | Qt::Key_Down)),
            &QAction::triggered, this, [this] { zeilenVerschieben(1); });
    connect(neuerEintrag(bearbeiten, "EditTrennerHoch", u"Trenner nach oben"_s,
                         QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Up)),
            &QAction::triggered, this, [this] { hoeheanpassen(-TrennerSchritt); });
    connect(neuerEintrag(bearbeiten, "EditTrennerRunter", u"Trenner nach unten"_s,
                         QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Down)),
            &QAction::triggered, this, [this] { hoeheanpassen(TrennerSchritt); });
    m_PopupMenu1->installEventFilter(new PopupTasten(m_PopupMenu1));

    // The calendar strip's labels lead to their fields: Alt+B to the names, Alt+J to the year.
    const std::pair<QKeyCombination, QWidget *> beschriftungen[] = {{Qt::ALT | Qt::Key_B, m_PopupMenu1},
                                                                    {Qt::ALT | Qt::Key_J, m_TextField1}};
    for (const auto &[taste, feld] : beschriftungen) {
        auto *kuerzel = new QShortcut(QKeySequence(taste), this);
        connect(kuerzel, &QShortcut::activated, feld, [feld = feld] { feld->setFocus(Qt::ShortcutFocusReason); });
    }

    // The sort shown follows the history.
    connect(m_verlauf, &Verlauf::stand, this, [this] {
        if (m_imVerlauf)
            sortierungWiederherstellen();
        else
            sortierungMerken();
    });

    new Menuebuchstaben(leiste, this);
}

void Lexikon::zeilenVerschieben(int schritt)
{
    if (m_laden)
        return;
    zelleUebernehmen();
    try {
        const LexikonTabelle::Bereiche bereiche = m_ListBox1->ausgewaehlteBereiche();
        if (bereiche.empty())
            return;
        const bool amStueck = bereiche.size() == 1;
        qint64 ziel = 0;
        if (schritt < 0) {
            if (amStueck && bereiche.front().first == 0) {
                Plattform::piepen();
                return;
            }
            ziel = std::max<qint64>(0, bereiche.front().first - 1);
        } else {
            if (amStueck && bereiche.back().second >= m_tabelle->lastRow()) {
                Plattform::piepen();
                return;
            }
            ziel = std::min<qint64>(m_tabelle->rowCount(), bereiche.back().second + 2);
        }
        // The same move as a drop of the dragged rows, and the same step of the history.
        m_ListBox1->verschiebeAusgewaehlteNach(ziel);
        const QModelIndex aktuell = m_ListBox1->selectionModel()->currentIndex();
        m_ListBox1->scrollTo(aktuell.isValid() ? aktuell : m_tabelle->index(int(m_ListBox1->ersteAusgewaehlte()), 0));
    } catch (...) {
        Fehlerbehandlung(u"Lexikon/ZeilenVerschieben"_s, std::current_exception());
    }
}

void Lexikon::sortiereNach(int spalte, Qt::SortOrder richtung)
{
    if (m_laden || spalte < 0 || spalte >= LexikonTabelle::Spalten)
        return;
    zelleUebernehmen();
    sortiereSicher(spalte, richtung);
}

void Lexikon::sortierungMerken()
{
    if (m_imVerlauf || !m_verlauf)
        return;
    std::optional<std::pair<int, Qt::SortOrder>> sortierung;
    if (m_sortierspalte)
        sortierung = std::pair{*m_sortierspalte, m_sortRichtung};
    m_sortNachStand[m_verlauf->stapel().index()] = sortierung;
}

void Lexikon::sortierungWiederherstellen()
{
    const auto gemerkt = m_sortNachStand.value(m_verlauf->stapel().index());
    if (gemerkt) {
        m_sortierspalte = gemerkt->first;
        m_sortRichtung = gemerkt->second;
        m_ListBox1->horizontalHeader()->setSortIndicator(gemerkt->first, gemerkt->second);
    } else {
        m_sortierspalte.reset();
        m_sortRichtung = Qt::AscendingOrder;
        m_ListBox1->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    }
}

QString Lexikon::dateiBeschreibung() const
{
    if (m_LexikonDatei.isEmpty())
        return u"keine Datei"_s;
    if (m_LexikonDatei.startsWith(u":/"))
        return u"das mitgelieferte Startlexikon"_s;
    return QDir::toNativeSeparators(QFileInfo(m_LexikonDatei).absoluteFilePath());
}

void Lexikon::dateiZeigen()
{
    const QString beschreibung = dateiBeschreibung();
    if (m_Label2->toolTip() != beschreibung)
        m_Label2->setToolTip(beschreibung);
    if (m_dateiEintrag) {
        const QString text = u"Datei: "_s + beschreibung;
        if (m_dateiEintrag->text() != text)
            m_dateiEintrag->setText(text);
    }
}

QString Lexikon::sichernOrdner() const
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir())
        return desktop;
    if (!m_standardDatei.isEmpty())
        return QFileInfo(m_standardDatei).absolutePath();
    return QDir::homePath();
}

QString Lexikon::falscheDatenDetails(const QString &datei)
{
    QString text = u"Datei: "_s + (datei.startsWith(u":/") ? datei : QDir::toNativeSeparators(datei));
    const QString kopf = u"Ein Lexikon beginnt mit der Zeile „%1“."_s.arg(LexikonFormat::Kopfzeile);
    // Only a regular file is opened: a pipe could block.
    const QFileInfo info(datei);
    QFile f(datei);
    if (!info.isFile() || !f.open(QIODevice::ReadOnly))
        return text + u'\n' + kopf;
    const QByteArray anfang = f.read(LexikonFormat::Kopfbytes + 80);
    if (anfang.isEmpty())
        return text + u"\nDie Datei ist leer. "_s + kopf;
    QByteArray erste = anfang;
    if (erste.startsWith("\xEF\xBB\xBF"))
        erste.remove(0, 3);
    const qsizetype ende =
        std::find_if(erste.begin(), erste.end(), [](char c) { return c == '\n' || c == '\r'; }) - erste.begin();
    erste.truncate(ende);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString zeile = utf8.decode(erste);
    const bool lesbar = !utf8.hasError() && !erste.contains('\0')
                        && std::all_of(zeile.begin(), zeile.end(), [](QChar c) { return c.isPrint() || c == u'\t'; });
    if (!lesbar)
        return text + u"\nDie Datei beginnt nicht mit Text, sie ist wohl keine Lexikondatei. "_s + kopf;
    QString gezeigt = zeile.left(60);
    if (zeile.size() > 60)
        gezeigt += u'…';
    return text + u"\nIhre erste Zeile lautet „%1“. "_s.arg(gezeigt) + kopf;
}
