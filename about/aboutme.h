#pragma once

#include <QDialog>
#include <QPoint>
#include <QPointer>

class QKeyEvent;
class QSize;

// The program's information window: logo, origin and terms of use, version date, and
// the two links to the author's mail and to Stammgeflecht's web site.
//
// It is application-modal but shown without waiting. There is one instance for the
// whole run; zeigen() creates it or brings it to the front. Whenever it closes it
// makes the lexicon window visible, which matters at start, when the lexicon window
// is still hidden behind it.
class aboutme final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int Breite = 400;
    static constexpr int Hoehe = 450;

    explicit aboutme(QWidget *lexikonFenster = nullptr);
    ~aboutme() override;

    // Shows the one about window, creating it on first use; if it is already open it
    // comes to the front. Returns at once. lexikonFenster, when given, becomes the
    // window made visible on closing.
    static aboutme *zeigen(QWidget *lexikonFenster);

    // The one instance made by zeigen(), or nullptr before its first use.
    [[nodiscard]] static aboutme *instanz();

    // Top-left corner of the window, centred on a screen of the given size.
    [[nodiscard]] static QPoint mittigePosition(const QSize &bildschirm);
    [[nodiscard]] static QPoint mittigePosition(const QSize &bildschirm, const QSize &fenster);

    // The scale of the window's layout and fonts in percent, the lexicon window's (Ansicht):
    // for the window now open and for every one opened later.
    static void setzeMassstab(int prozent);
    [[nodiscard]] static int massstab();

    void setLexikonFenster(QWidget *lexikonFenster);
    [[nodiscard]] QWidget *lexikonFenster() const { return m_lexikonFenster; }

    // Every way of closing ends here (OK, Return, a close request of the desktop).
    void done(int ergebnis) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void lexikonZeigen();
    // The colours of the texts and links and the logo's backing, for the present palette.
    void farbenAnpassen();
    void massstabAnwenden();
    // A link the desktop could not open: the notice says so and shows the address.
    void nichtGeoeffnet(const QUrl &adresse);

    QPointer<QWidget> m_lexikonFenster;
};
