#include "about/aboutme.h"

#include "platform/Dialoge.h"
#include "platform/Farben.h"
#include "platform/Massstab.h"
#include "platform/Melder.h"
#include "platform/Plattform.h"
#include "platform/Schrift.h"
#include "resources/Bilder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QColor schwarz(0, 0, 0);
const QColor verweisBlau(0, 0, 255);
const QColor verweisRot(255, 0, 0);

const QString mailAdresse = QString::fromUtf8(DORVAK_MAIL_ADDRESS);
const QString webAdresse = QString::fromUtf8(DORVAK_WEB_ADDRESS);

int &massstabProzent()
{
    static int prozent = Massstab::Normal;
    return prozent;
}

// The one instance shown by aboutme::zeigen(). A QPointer, so that deleting the window
// elsewhere cannot leave it dangling.
QPointer<aboutme> &einzigeInstanz()
{
    static QPointer<aboutme> instanz;
    return instanz;
}

// Runs at the start of QApplication's destructor, while the widgets can still be torn
// down cleanly; the window itself has no parent that would delete it.
void einzigeInstanzLoeschen()
{
    delete einzigeInstanz().data();
}

void setzeTextfarbe(QLabel *label, const QColor &farbe)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, farbe);
    label->setPalette(palette);
}

QLabel *textfeld(QWidget *parent, const QString &name, const QRect &ort, int pixel, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(ort);
    label->setFont(systemschrift(pixel));
    label->setTextFormat(Qt::PlainText);
    setzeTextfarbe(label, schwarz);
    return label;
}

QLabel *bildflaeche(QWidget *parent, const QString &name, const QRect &ort, const QPixmap &bild)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(ort);
    label->setPixmap(bild);
    return label;
}

// A label that works as a link: red while the mouse button is held on it, blue
// again on release, and then its address is opened. The pointer keeps its shape.
// Tab reaches it, a dotted frame shows the focus, and Return or Space open it.
// An address the desktop cannot open goes to nichtGeoeffnet.
class Verweis final : public QLabel
{
public:
    Verweis(const QString &text, QUrl ziel, QWidget *parent, std::function<void(const QUrl &)> nichtGeoeffnet)
        : QLabel(text, parent), m_ziel(std::move(ziel)), m_nichtGeoeffnet(std::move(nichtGeoeffnet))
    {
        setTextFormat(Qt::PlainText);
        setzeTextfarbe(this, m_farbe);
        setFocusPolicy(Qt::TabFocus);
        setAccessibleName(text);
        setAccessibleDescription(u"Verweis auf "_s + m_ziel.toString());
    }

    // The link's colour and its colour while pressed.
    void setzeFarben(const QColor &farbe, const QColor &gedrueckt)
    {
        m_farbe = farbe;
        m_gedrueckt = gedrueckt;
        setzeTextfarbe(this, m_farbe);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
            event->accept();
            oeffnen();
            return;
        }
        QLabel::keyPressEvent(event);
    }

    void focusInEvent(QFocusEvent *event) override
    {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        QLabel::focusInEvent(event);
    }

    void focusOutEvent(QFocusEvent *event) override
    {
        setFrameStyle(QFrame::NoFrame);
        QLabel::focusOutEvent(event);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        setzeTextfarbe(this, m_gedrueckt);
        // Accepting the press makes this label the mouse grabber, so the release
        // comes here as well.
        event->accept();
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        setzeTextfarbe(this, m_farbe);
        event->accept();
        oeffnen();
    }

private:
    void oeffnen()
    {
        if (!Plattform::adresseOeffnen(m_ziel) && m_nichtGeoeffnet)
            m_nichtGeoeffnet(m_ziel);
    }

    QUrl m_ziel;
    std::function<void(const QUrl &)> m_nichtGeoeffnet;
    QColor m_farbe = verweisBlau;
    QColor m_gedrueckt = verweisRot;
};

Verweis *verweis(QWidget *parent, const QString &name, const QRect &ort, int pixel, const QString &text,
                 const QUrl &ziel, std::function<void(const QUrl &)> nichtGeoeffnet)
{
    auto *label = new Verweis(text, ziel, parent, std::move(nichtGeoeffnet));
    label->setObjectName(name);
    label->setGeometry(ort);
    QFont font = systemschrift(pixel);
    font.setUnderline(true);
    label->setFont(font);
    return label;
}

// The program text. The three empty lines after the first sentence leave room for
// the web link, which lies over them.
QString programmtext()
{
    return u"Dorvak ist ein Ableger des Genealogieprogramms Stammgeflecht."
           u"\n\n\n\n"
           u"Dorvak darf für die Familienforschung frei benutzt und unverändert "
           u"an andere weitergegeben werden. Ein Verkauf ist nicht erlaubt."
           u"\n\n"
           u"Die Benutzung geschieht auf eigene Gefahr. Für Fehler des Programms "
           u"oder des Lexikons und ihre Folgen wird keine Haftung übernommen."_s;
}

} // namespace

aboutme::aboutme(QWidget *lexikonFenster)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_lexikonFenster(lexikonFenster)
{
    setWindowTitle(u"Über Dorvak"_s);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(Breite, Hoehe);

    bildflaeche(this, u"Canvas2"_s, QRect(78, 20, 224, 50), dorvakBild());

    QLabel *text = textfeld(this, u"StaticText1"_s, QRect(20, 82, 360, 224), 13, programmtext());
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    text->setWordWrap(true);

    // Made after StaticText1 so that it lies on top of it and gets the mouse.
    const auto nichtGeoeffnet = [this](const QUrl &adresse) { this->nichtGeoeffnet(adresse); };
    Verweis *web =
        verweis(this, u"StaticText5"_s, QRect(20, 126, 360, 20), 13, webAdresse, QUrl(webAdresse), nichtGeoeffnet);
    web->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    bildflaeche(this, u"Canvas1"_s, QRect(20, 306, 128, 128), sg128Bild());
    textfeld(this, u"Versionsdatum"_s, QRect(174, 306, 200, 16), 14, u"Version vom 02.05.2019"_s);
    textfeld(this, u"StaticText4"_s, QRect(161, 353, 50, 15), 12, u"eMail:"_s);
    Verweis *mail = verweis(this, u"StaticText3"_s, QRect(161, 368, 205, 20), 14, mailAdresse,
                            QUrl(u"mailto:"_s % mailAdresse % u"?subject=Dorvak"_s), nichtGeoeffnet);

    auto *ok = new QPushButton(u"OK"_s, this);
    ok->setObjectName(u"AboutOK"_s);
    ok->setGeometry(314, 410, 60, 20);
    ok->setFont(systemschrift(12));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The button has the focus when the window opens; Tab goes on to the two links.
    ok->setFocus();
    setTabOrder(ok, web);
    setTabOrder(web, mail);

    // Opening: 20 pixels are too low for a push button with its frame; the button
    // grows 8 pixels and moves 3 up, so that it stays clear of the window's edge.
    ok->setGeometry(ok->x(), ok->y() - 3, ok->width(), ok->height() + 8);

    farbenAnpassen();
    if (massstabProzent() != Massstab::Normal)
        massstabAnwenden();

    // Centred on the main screen. setGeometry places the window's content, like the
    // measures above, and keeps QDialog from centring it over some other window.
    if (const QScreen *bildschirm = QGuiApplication::primaryScreen()) {
        const QRect flaeche = bildschirm->geometry();
        setGeometry(QRect(flaeche.topLeft() + mittigePosition(flaeche.size(), size()), size()));
    }
}

aboutme::~aboutme() = default;

aboutme *aboutme::zeigen(QWidget *lexikonFenster)
{
    QPointer<aboutme> &instanz = einzigeInstanz();
    if (!instanz) {
        static const bool aufraeumen = [] {
            qAddPostRoutine(einzigeInstanzLoeschen);
            return true;
        }();
        Q_UNUSED(aufraeumen);
        instanz = new aboutme(lexikonFenster);
    } else if (lexikonFenster) {
        instanz->setLexikonFenster(lexikonFenster);
    }
    instanz->show();
    instanz->raise();
    instanz->activateWindow();
    return instanz;
}

aboutme *aboutme::instanz()
{
    return einzigeInstanz();
}

QPoint aboutme::mittigePosition(const QSize &bildschirm)
{
    return mittigePosition(bildschirm, QSize(Breite, Hoehe));
}

QPoint aboutme::mittigePosition(const QSize &bildschirm, const QSize &fenster)
{
    const double oben = std::trunc(bildschirm.height() / 2.0 - fenster.height() / 2.0);
    const double links = std::trunc(bildschirm.width() / 2.0 - fenster.width() / 2.0);
    return QPoint(static_cast<int>(links), static_cast<int>(oben));
}

void aboutme::setzeMassstab(int prozent)
{
    if (prozent == massstabProzent())
        return;
    massstabProzent() = prozent;
    if (aboutme *offen = instanz())
        offen->massstabAnwenden();
}

int aboutme::massstab()
{
    return massstabProzent();
}

void aboutme::massstabAnwenden()
{
    const int prozent = massstabProzent();
    const QPoint mitte = geometry().center();
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        Massstab::ortSkalieren(control, prozent);
        Massstab::schriftSkalieren(control, prozent);
    }
    setFixedSize(Massstab::skaliert(Breite, prozent), Massstab::skaliert(Hoehe, prozent));
    farbenAnpassen();
    // An open window grows around its middle.
    if (isVisible())
        move(pos() + mitte - geometry().center());
}

void aboutme::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The desktop's palette changed: its background may have turned dark or light.
    if (event->type() == QEvent::PaletteChange)
        farbenAnpassen();
}

void aboutme::farbenAnpassen()
{
    const QColor grund = Farben::fensterhintergrund(palette());
    for (const QString &name : {u"StaticText1"_s, u"Versionsdatum"_s, u"StaticText4"_s}) {
        if (auto *label = findChild<QLabel *>(name))
            setzeTextfarbe(label, Farben::lesbar(schwarz, grund, palette().color(QPalette::WindowText)));
    }
    // The red of a pressed link shows only while the mouse button is held; on the light
    // background it was drawn for it stays as described, on a dark one it is made readable.
    const QColor verweis = Farben::lesbar(verweisBlau, grund, palette().color(QPalette::Link));
    const QColor gedrueckt = Farben::dunkel(grund) ? Farben::lesbar(verweisRot, grund, QColor()) : verweisRot;
    for (const QString &name : {u"StaticText5"_s, u"StaticText3"_s}) {
        if (auto *link = dynamic_cast<Verweis *>(findChild<QLabel *>(name)))
            link->setzeFarben(verweis, gedrueckt);
    }
    const int prozent = massstabProzent();
    // Only the logo's dark green needs a light backing; the emblem has its own ground.
    const struct
    {
        const char *name;
        QPixmap bild;
        bool hinterlegen;
    } bilder[] = {{"Canvas2", dorvakBild(), true}, {"Canvas1", sg128Bild(), false}};
    for (const auto &b : bilder) {
        auto *flaeche = findChild<QLabel *>(QLatin1StringView(b.name));
        if (!flaeche || b.bild.isNull())
            continue;
        const QPixmap bild = prozent == Massstab::Normal ? b.bild
                                                         : b.bild.scaled(Massstab::skaliert(b.bild.width(), prozent),
                                                                         Massstab::skaliert(b.bild.height(), prozent),
                                                                         Qt::KeepAspectRatio, Qt::SmoothTransformation);
        flaeche->setPixmap(b.hinterlegen ? Farben::bildFuer(bild, flaeche->size(), palette()) : bild);
    }
}

void aboutme::nichtGeoeffnet(const QUrl &adresse)
{
    const QString text =
        adresse.scheme() == u"mailto"_s
            ? u"Die E-Mail konnte nicht geschrieben werden: Es ist kein E-Mail-Programm eingerichtet. "
              u"Die Adresse lautet:\n"_s
                  + adresse.path()
            : u"Die Internetseite konnte nicht geöffnet werden. Die Adresse lautet:\n"_s + adresse.toString();
    // The lexicon window's notices go through its dialogs; without it, a message box.
    if (auto *melder = dynamic_cast<Melder *>(m_lexikonFenster.data())) {
        melder->hinweis(text);
        return;
    }
    const auto box = Meldungsfenster::meldung(this, text, u"OK"_s);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->exec();
}

void aboutme::setLexikonFenster(QWidget *lexikonFenster)
{
    m_lexikonFenster = lexikonFenster;
}

void aboutme::done(int ergebnis)
{
    QDialog::done(ergebnis);
    lexikonZeigen();
}

void aboutme::keyPressEvent(QKeyEvent *event)
{
    // The window has no cancel: only "OK" (or Return, its default button) closes it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void aboutme::lexikonZeigen()
{
    if (!m_lexikonFenster)
        return;
    m_lexikonFenster->show();
    m_lexikonFenster->raise();
    m_lexikonFenster->activateWindow();
}
