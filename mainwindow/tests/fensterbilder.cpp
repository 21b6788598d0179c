// Renders the lexicon window and the about window as a user with a large system font, a
// larger view scale, a dark theme or the narrowest window sees them, into PNG files for a
// look by eye. Not a test: run it by hand after a change to the layout or the colours,
//
//   QT_QPA_PLATFORM=offscreen build/ci/mainwindow/tests/fensterbilder /tmp/dorvak-bilder
//
// and look at the pictures. The settings go to Qt's test folder, never into the user's.

#include "about/aboutme.h"
#include "platform/Massstab.h"

#include "TestFenster.h"

#include <QComboBox>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace fenstertest;

namespace {

struct Aufnahme
{
    const char *name = nullptr;
    double schriftPunkte = 0; // 0: the desktop's font as it is
    bool dunkel = false;
    int massstab = 0;  // 0: as the program starts, from the settings and the system font
    QSize inhalt = {}; // described content size; empty: as built
};

QPalette dunklePalette()
{
    QPalette p = QApplication::palette();
    p.setColor(QPalette::Window, QColor(43, 43, 43));
    p.setColor(QPalette::WindowText, QColor(225, 225, 225));
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::Text, QColor(225, 225, 225));
    p.setColor(QPalette::Button, QColor(55, 55, 55));
    p.setColor(QPalette::ButtonText, QColor(225, 225, 225));
    return p;
}

bool aufnehmen(const Aufnahme &a, const QDir &ordner)
{
    const QFont schriftVorher = QApplication::font();
    const QPalette paletteVorher = QApplication::palette();
    if (a.schriftPunkte > 0) {
        QFont schrift = schriftVorher;
        schrift.setPointSizeF(a.schriftPunkte);
        QApplication::setFont(schrift);
    }
    if (a.dunkel)
        QApplication::setPalette(dunklePalette());

    bool gut = true;
    {
        Fenster f;
        f->startlexikonZeigen();
        f.control<QLineEdit>("EditField1")->setText(u"Pate"_s);
        f.control<QLineEdit>("TextField1")->setText(u"2019"_s);
        if (a.massstab > 0)
            f->setzeMassstab(a.massstab);
        else
            f->ansichtWiederherstellen();
        gut = f.zeigen();
        const int p = f->massstab();
        const QSize inhalt = a.inhalt.isEmpty() ? QSize(650, 600) : a.inhalt;
        const int menue = f->height() - f->centralWidget()->height();
        f->resize(Massstab::skaliert(inhalt.width(), p), Massstab::skaliert(inhalt.height(), p) + menue);
        QCoreApplication::processEvents();
        const QString stamm = QString::fromLatin1(a.name) + u"-"_s + QString::number(p);
        gut = f->grab().save(ordner.filePath(stamm + u"-lexikon.png"_s)) && gut;

        aboutme *ueber = aboutme::zeigen(f.w.get());
        gut = QTest::qWaitForWindowExposed(ueber) && gut;
        QCoreApplication::processEvents();
        gut = ueber->grab().save(ordner.filePath(stamm + u"-about.png"_s)) && gut;
        std::printf("%s: lexicon window %dx%d, about window %dx%d, scale %d %%\n", a.name, f->width(), f->height(),
                    ueber->width(), ueber->height(), p);
        delete ueber;
    }

    QApplication::setFont(schriftVorher);
    QApplication::setPalette(paletteVorher);
    QCoreApplication::processEvents();
    return gut;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: fensterbilder ORDNER\n");
        return 2;
    }
    QStandardPaths::setTestModeEnabled(true);
    QSettings(QSettings::NativeFormat, QSettings::UserScope, u"Dorvak"_s, u"Dorvak"_s).clear();
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    if (!ordner.exists() && !QDir().mkpath(ordner.path())) {
        std::fprintf(stderr, "Der Ordner %s kann nicht angelegt werden.\n", argv[1]);
        return 1;
    }

    const Aufnahme aufnahmen[] = {
        {"normal"},
        {"systemschrift16", 16},
        {"zoom", 0, false, 150},
        {"dunkel", 0, true, 100},
        {"dunkel-zoom", 0, true, 150},
        {"schmal", 0, false, 100, {550, 600}},
    };
    bool gut = true;
    for (const Aufnahme &a : aufnahmen)
        gut = aufnehmen(a, ordner) && gut;
    return gut ? 0 : 1;
}
