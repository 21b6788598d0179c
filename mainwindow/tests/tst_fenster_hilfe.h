#pragma once

// What the window tests share: a lexicon window on scripted dialogs in a fresh folder,
// the held Control key, and finding controls by name.

#include "TestDialoge.h"
#include "lexicon/LexikonTabelle.h"
#include "mainwindow/EintragEditor.h"
#include "mainwindow/Lexikon.h"
#include "mainwindow/LexikonListe.h"
#include "platform/Plattform.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace fenstertest {

struct Zeile
{
    const char16_t *begriff;
    const char16_t *deutsch;
    const char16_t *art;
    const char16_t *englisch;
};

inline LexikonTabelle::Zeilen zeilen(std::initializer_list<Zeile> liste)
{
    LexikonTabelle::Zeilen z;
    for (const Zeile &e : liste)
        z.emplace_back(QStringView(e.begriff), QStringView(e.deutsch), QStringView(e.art), QStringView(e.englisch));
    return z;
}

// Five entries; the Art column stays empty so that a cell's background can be sampled.
inline LexikonTabelle::Zeilen fuenfZeilen()
{
    return zeilen({{u"Abt", u"Vorsteher eines Klosters", u"", u"abbot"},
                   {u"Pate", u"Pate\nTaufzeuge", u"", u"godfather"},
                   {u"Amme", u"Frau, die ein fremdes Kind stillt", u"", u"wet nurse"},
                   {u"Ahne", u"Vorfahr", u"", u"ancestor"},
                   {u"Zins", u"Abgabe", u"", u"tax"}});
}

// The present state of the keys as the window asks for it. While an object lives, the
// Control key counts as held; otherwise no modifier is down, whatever key events the
// tests sent before.
class ControlGehalten
{
public:
    ControlGehalten() { Plattform::setzeTasten([] { return Qt::KeyboardModifiers(Qt::ControlModifier); }); }
    ~ControlGehalten() { keineTasten(); }
    ControlGehalten(const ControlGehalten &) = delete;
    ControlGehalten &operator=(const ControlGehalten &) = delete;

    static void keineTasten()
    {
        Plattform::setzeTasten([] { return Qt::KeyboardModifiers(Qt::NoModifier); });
    }
};

// A lexicon window in an empty folder (no default lexicon to load), with scripted dialogs.
struct Fenster
{
    Fenster()
    {
        auto d = std::make_unique<TestDialoge>();
        dialoge = d.get();
        w = std::make_unique<Lexikon>(ordner.path(), std::move(d));
    }

    template<typename W = QWidget>
    [[nodiscard]] W *control(const char *name) const
    {
        return w->findChild<W *>(QLatin1StringView(name));
    }

    // Shows the window and makes it the active one, so that focus and keys behave.
    [[nodiscard]] bool zeigen() const
    {
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return false;
        w->activateWindow();
        return QTest::qWaitForWindowActive(w.get());
    }

    QTemporaryDir ordner;
    TestDialoge *dialoge = nullptr;
    std::unique_ptr<Lexikon> w;
};

// The middle of a cell, scrolled into view, in the list's viewport.
inline QPoint mitte(LexikonListe *liste, int row, int column)
{
    const QModelIndex i = liste->model()->index(row, column);
    liste->scrollTo(i);
    return liste->visualRect(i).center();
}

// Opens a cell for editing the way the user does: a double click on it.
inline QLineEdit *zelleOeffnen(LexikonListe *liste, int row, int column)
{
    const QPoint p = mitte(liste, row, column);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(liste->viewport(), Qt::LeftButton, {}, p);
    return qobject_cast<QLineEdit *>(liste->indexWidget(liste->model()->index(row, column)));
}

// Puts text on the clipboard; a null text empties it.
inline void ablage(const QString &text)
{
    if (text.isNull())
        QGuiApplication::clipboard()->clear();
    else
        QGuiApplication::clipboard()->setText(text);
}

} // namespace fenstertest
