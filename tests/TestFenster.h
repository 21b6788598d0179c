#pragma once

// What the window tests share: a lexicon window on scripted dialogs, the held Control
// key, finding controls by name, reaching a cell of the list the way the user does, and
// the window's text controls seen alike.

#include "lexicon/LexikonTabelle.h"
#include "mainwindow/EintragEditor.h"
#include "mainwindow/Lexikon.h"
#include "mainwindow/LexikonListe.h"
#include "platform/Plattform.h"

#include "TestDialoge.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <memory>

namespace fenstertest {

struct Zeile
{
    const char16_t *begriff;
    const char16_t *deutsch;
    const char16_t *art;
    const char16_t *englisch;
};

inline Zeilenspeicher zeilen(std::initializer_list<Zeile> liste)
{
    Zeilenspeicher z;
    for (const Zeile &e : liste)
        z.emplace_back(QStringView(e.begriff), QStringView(e.deutsch), QStringView(e.art), QStringView(e.englisch));
    return z;
}

// Five entries; the Art column stays empty so that a cell's background can be sampled.
inline Zeilenspeicher fuenfZeilen()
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
    ControlGehalten()
    {
        Plattform::setzeTasten([] { return Qt::KeyboardModifiers(Qt::ControlModifier); });
    }
    ~ControlGehalten() { keineTasten(); }
    ControlGehalten(const ControlGehalten &) = delete;
    ControlGehalten &operator=(const ControlGehalten &) = delete;

    static void keineTasten()
    {
        Plattform::setzeTasten([] { return Qt::KeyboardModifiers(Qt::NoModifier); });
    }
};

// A lexicon window with scripted dialogs, run through its open step as the program does.
struct Fenster
{
    // On a fresh, empty folder of its own: there is no default lexicon to load.
    Fenster() : eigenerOrdner(std::make_unique<QTemporaryDir>()) { oeffnen(eigenerOrdner->path()); }

    // On the given program folder, loading the default lexicon found there. An empty name
    // is a program folder that cannot be determined.
    explicit Fenster(const QString &programmOrdner) { oeffnen(programmOrdner); }

    // On a fresh, empty folder of its own, holding these rows in place of a loaded lexicon.
    explicit Fenster(Zeilenspeicher zeilen) : Fenster() { w->tabelle().ersetzeAlle(std::move(zeilen)); }

    Lexikon *operator->() const { return w.get(); }

    template<typename W = QWidget>
    [[nodiscard]] W *control(const char *name) const
    {
        return w->findChild<W *>(QLatin1StringView(name));
    }

    [[nodiscard]] QPushButton *knopf(const char *name) const { return control<QPushButton>(name); }

    // Shows the window and makes it the active one, so that focus and keys behave.
    [[nodiscard]] bool zeigen() const
    {
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return false;
        w->activateWindow();
        return QTest::qWaitForWindowActive(w.get());
    }

    // Replaces the lexicon by rows that hold only these terms.
    void fuelle(const QStringList &begriffe) const
    {
        Zeilenspeicher z;
        for (const QString &b : begriffe)
            z.emplace_back(b, u"", u"", u"");
        w->tabelle().ersetzeAlle(std::move(z));
    }

    // The first selected row of the list, -1 when none is.
    [[nodiscard]] qint64 auswahl() const { return w->liste()->ersteAusgewaehlte(); }

    // Declared before the window, so that the folder outlives it.
    std::unique_ptr<QTemporaryDir> eigenerOrdner;
    TestDialoge *dialoge = nullptr;
    std::unique_ptr<Lexikon> w;

private:
    void oeffnen(const QString &programmOrdner)
    {
        auto d = std::make_unique<TestDialoge>();
        dialoge = d.get();
        w = std::make_unique<Lexikon>(programmOrdner, std::move(d));
    }
};

// The middle of a cell, scrolled into view, in the list's viewport.
inline QPoint mitte(LexikonListe *liste, int zeile, int spalte)
{
    const QModelIndex i = liste->model()->index(zeile, spalte);
    liste->scrollTo(i);
    return liste->visualRect(i).center();
}

// Opens a cell for editing the way the user does: a double click on it.
inline QLineEdit *zelleOeffnen(LexikonListe *liste, int zeile, int spalte)
{
    const QPoint p = mitte(liste, zeile, spalte);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(liste->viewport(), Qt::LeftButton, {}, p);
    return qobject_cast<QLineEdit *>(liste->indexWidget(liste->model()->index(zeile, spalte)));
}

// A key pressed on the window as the keyboard delivers it: shortcuts first, then the
// control that has the focus.
inline void taste(const Fenster &f, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(f.w->windowHandle(), key, modifiers);
}

// Text typed on the window, one key a character.
inline void tippe(const Fenster &f, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(f.w->windowHandle(), c.toLatin1());
}

// The name of the control that has the keyboard focus.
inline QString fokus()
{
    const QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

// Puts text on the clipboard; a null text empties it.
inline void ablage(const QString &text)
{
    if (text.isNull())
        QGuiApplication::clipboard()->clear();
    else
        QGuiApplication::clipboard()->setText(text);
}

// One text control of the window under test, seen the same way whatever its kind.
struct Ziel
{
    QWidget *widget = nullptr;
    QLineEdit *zeile = nullptr;
    EintragEditor *bereich = nullptr;

    [[nodiscard]] QString text() const { return zeile ? zeile->text() : bereich->text(); }
    [[nodiscard]] QString auswahl() const
    {
        if (zeile)
            return zeile->selectedText();
        return bereich->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
    }
    [[nodiscard]] int anfang() const
    {
        if (zeile)
            return zeile->hasSelectedText() ? zeile->selectionStart() : zeile->cursorPosition();
        return bereich->textCursor().selectionStart();
    }
    void waehle(int start, int laenge) const
    {
        if (zeile) {
            if (laenge > 0)
                zeile->setSelection(start, laenge);
            else
                zeile->setCursorPosition(start);
            return;
        }
        QTextCursor c = bereich->textCursor();
        c.setPosition(start);
        c.setPosition(start + laenge, QTextCursor::KeepAnchor);
        bereich->setTextCursor(c);
    }
};

// Makes the named control show text and gives it the focus. "Zelle" is the Begriff cell
// of row 2, opened by a double click; the editor shows the meaning of row 2.
inline Ziel bereitstellen(Fenster &f, const QString &name, const QString &text)
{
    Ziel z;
    LexikonTabelle &t = f.w->tabelle();
    if (name == u"Zelle") {
        t.setCell(2, 0, text);
        z.zeile = zelleOeffnen(f.w->liste(), 2, 0);
        z.widget = z.zeile;
    } else if (name == u"EditField2") {
        t.setCell(2, 1, text);
        f.w->liste()->waehleZeile(2);
        z.bereich = f.control<EintragEditor>("EditField2");
        z.widget = z.bereich;
    } else {
        z.zeile = f.w->findChild<QLineEdit *>(name);
        z.zeile->setText(text);
        z.widget = z.zeile;
    }
    // The table as it was loaded.
    f.w->setLexChanged(false);
    if (z.widget) {
        z.widget->setFocus();
        if (!z.widget->hasFocus())
            z.widget = nullptr;
    }
    return z;
}

} // namespace fenstertest
