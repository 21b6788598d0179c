// The lexicon window's view: the Ansicht menu, which shows the described layout and its
// fonts at a larger scale, and the logo, which stays visible under a dark palette.

#include "about/aboutme.h"
#include "mainwindow/Anker.h"
#include "mainwindow/EintragEditor.h"
#include "mainwindow/Lexikon.h"
#include "mainwindow/LexikonListe.h"
#include "mainwindow/Trenner.h"
#include "platform/Farben.h"
#include "platform/Massstab.h"
#include "resources/Bilder.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The smallest content area as described; it grows with the scale.
constexpr QSize Kleinste{550, 64};

constexpr QStringView MassstabSchluessel = u"Ansicht/Massstab";

// The user's settings of the program (on Linux ~/.config/Dorvak/Dorvak.conf).
std::unique_ptr<QSettings> einstellungen()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, u"Dorvak"_s, u"Dorvak"_s);
}

// Calls a function whenever the window's palette changes: the desktop's theme turned dark
// or light.
class Palettenfolger final : public QObject
{
public:
    Palettenfolger(QWidget *fenster, std::function<void()> folgen) : QObject(fenster), m_folgen(std::move(folgen))
    {
        fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::PaletteChange)
            m_folgen();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_folgen;
};

} // namespace

void Lexikon::ansichtMenueAnlegen()
{
    QMenuBar *leiste = menuBar();
    auto *ansicht = new QMenu(u"&Ansicht"_s, leiste);
    ansicht->setObjectName(u"AnsichtMenu"_s);
    // It follows the described menus, File and Edit.
    QAction *davor = nullptr;
    const QList<QAction *> menues = leiste->actions();
    for (qsizetype i = 0; i + 1 < menues.size(); ++i) {
        if (menues[i]->menu() && menues[i]->menu()->objectName() == u"EditMenu"_s)
            davor = menues[i + 1];
    }
    leiste->insertMenu(davor, ansicht);

    auto eintrag = [this, ansicht](const char *name, const QString &text, const QList<QKeySequence> &kuerzel,
                                   int (*stufe)(int)) {
        QAction *a = ansicht->addAction(text);
        a->setObjectName(QLatin1StringView(name));
        a->setShortcuts(kuerzel);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, [this, stufe] {
            setzeMassstab(stufe(massstab()));
            // Only a choice of the user is kept: without one, the next start follows the
            // system font again.
            einstellungen()->setValue(MassstabSchluessel, massstab());
        });
    };
    eintrag("AnsichtGroesser", u"&Größer"_s, {QKeySequence(u"Ctrl++"_s), QKeySequence(u"Ctrl+="_s)},
            &Massstab::groesser);
    eintrag("AnsichtKleiner", u"&Kleiner"_s, {QKeySequence(u"Ctrl+-"_s)}, &Massstab::kleiner);
    eintrag("AnsichtNormalgroesse", u"&Normalgröße"_s, {QKeySequence(u"Ctrl+0"_s)},
            [](int) { return Massstab::Normal; });

    new Palettenfolger(this, [this] { logoZeigen(); });
    logoZeigen();
    setzeMassstab(massstab());
}

int Lexikon::massstab() const
{
    return m_anker->massstab();
}

void Lexikon::setzeMassstab(int prozent)
{
    prozent = Massstab::naechsteStufe(prozent);
    const int alt = m_anker->massstab();
    if (prozent != alt) {
        QWidget *flaeche = centralWidget();
        const QSize inhalt = flaeche->size();

        m_anker->setzeMassstab(prozent);
        // The header has no described size: its font, taken before the list's own grows,
        // grows alike.
        Massstab::systemschriftSkalieren(m_ListBox1->horizontalHeader(), prozent);
        for (QWidget *control : flaeche->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            Massstab::schriftSkalieren(control, prozent);
        for (QWidget *griff : m_Canvas1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            Massstab::ortSkalieren(griff, prozent);
        m_ListBox1->verticalHeader()->setDefaultSectionSize(Massstab::skaliert(LexikonListe::Zeilenhoehe, prozent));
        logoZeigen();
        ErsteZeileHervorheben(); // the editor's first line takes the new text size

        // The window grows or shrinks with its content, as far as the screen has room.
        const int menue = menuBar()->sizeHint().height();
        QSize neu(qRound(inhalt.width() * double(prozent) / alt), qRound(inhalt.height() * double(prozent) / alt));
        QSize kleinste(Massstab::skaliert(Kleinste.width(), prozent), Massstab::skaliert(Kleinste.height(), prozent));
        if (const QScreen *bildschirm = screen()) {
            const QSize frei = bildschirm->availableGeometry().size() - QSize(0, menue);
            neu = neu.boundedTo(frei);
            kleinste = kleinste.boundedTo(frei);
        }
        setMinimumSize(kleinste.width(), kleinste.height() + menue);
        if (!isMaximized() && !isFullScreen()) {
            resize(neu.width(), neu.height() + menue);
            // A hidden window lays out its content only when it is shown.
            if (!isVisible())
                flaeche->resize(neu);
        }
    }
    aboutme::setzeMassstab(prozent);

    if (auto *groesser = findChild<QAction *>(u"AnsichtGroesser"_s))
        groesser->setEnabled(Massstab::groesser(prozent) != prozent);
    if (auto *kleiner = findChild<QAction *>(u"AnsichtKleiner"_s))
        kleiner->setEnabled(Massstab::kleiner(prozent) != prozent);
}

void Lexikon::ansichtWiederherstellen()
{
    const QVariant gewaehlt = einstellungen()->value(MassstabSchluessel);
    bool zahl = false;
    const int prozent = gewaehlt.toInt(&zahl);
    if (zahl && prozent > 0) {
        setzeMassstab(prozent);
        return;
    }
    const double dpi = screen() ? screen()->logicalDotsPerInchY() : 96.0;
    setzeMassstab(Massstab::ausSystemschrift(Massstab::punkte(QApplication::font(), dpi)));
}

void Lexikon::logoZeigen()
{
    QPixmap bild = dorvakBild();
    const int prozent = massstab();
    if (prozent != Massstab::Normal && !bild.isNull())
        bild = bild.scaled(Massstab::skaliert(bild.width(), prozent), Massstab::skaliert(bild.height(), prozent),
                           Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_Canvas2->setPixmap(Farben::bildFuer(bild, m_anker->geometrie(m_Canvas2).size(), palette()));
}
