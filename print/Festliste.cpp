#include "print/Festliste.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Festliste {

Ergebnis drucken(QPagedPaintDevice &geraet, const Inhalt &inhalt)
{
    Ergebnis ergebnis;
    // A device that brings no margins of its own (a PDF writer) gets those of a printed page,
    // as the glossary does.
    if (geraet.pageLayout().margins().isNull())
        geraet.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);

    QFont schrift(u"DejaVu Sans"_s);
    schrift.setPointSizeF(9);
    QFont kopfschrift(u"DejaVu Sans"_s);
    kopfschrift.setPointSizeF(8);

    const QFontMetricsF kopfmass(kopfschrift, &geraet);
    const qreal kopfhoehe = kopfmass.lineSpacing() * 2;
    const qreal breite = geraet.width();
    const qreal koerperhoehe = geraet.height() - 2 * kopfhoehe;
    if (breite <= 0 || koerperhoehe <= 0)
        return ergebnis;

    // The content first, the layout once: a table laid out anew after every cell put in
    // would take minutes.
    QTextDocument dokument;
    dokument.setDefaultFont(schrift);
    dokument.setDocumentMargin(0);
    QTextCursor cursor(&dokument);
    QTextCharFormat titel;
    titel.setFontWeight(QFont::Bold);
    titel.setFontPointSize(12);
    cursor.insertText(inhalt.titel, titel);
    for (const QString &h : inhalt.hinweise) {
        cursor.insertBlock();
        cursor.insertText(h, QTextCharFormat());
    }
    cursor.insertBlock();

    const int spalten = int(std::max<qsizetype>(1, inhalt.ueberschriften.size()));
    QTextTableFormat tabellenformat;
    tabellenformat.setHeaderRowCount(1); // the headings stand on every page
    tabellenformat.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    tabellenformat.setCellPadding(2);
    tabellenformat.setCellSpacing(0);
    tabellenformat.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QTextTable *tabelle = cursor.insertTable(int(inhalt.zeilen.size()) + 1, spalten, tabellenformat);
    QTextCharFormat fett;
    fett.setFontWeight(QFont::Bold);
    for (int s = 0; s < int(inhalt.ueberschriften.size()); ++s)
        tabelle->cellAt(0, s).firstCursorPosition().insertText(inhalt.ueberschriften[s], fett);
    for (int z = 0; z < int(inhalt.zeilen.size()); ++z) {
        const QStringList &zeile = inhalt.zeilen[z];
        for (int s = 0; s < std::min(spalten, int(zeile.size())); ++s)
            tabelle->cellAt(z + 1, s).firstCursorPosition().insertText(zeile[s]);
    }
    dokument.documentLayout()->setPaintDevice(&geraet);
    dokument.setPageSize(QSizeF(breite, koerperhoehe));

    const int seiten = std::max(1, dokument.pageCount());
    QPainter maler;
    if (!maler.begin(&geraet))
        return ergebnis;
    for (int s = 0; s < seiten; ++s) {
        if (s > 0 && !geraet.newPage())
            return ergebnis;
        maler.setFont(kopfschrift);
        maler.drawText(QRectF(0, 0, breite, kopfhoehe), Qt::AlignLeft | Qt::AlignTop, inhalt.titel);
        maler.drawLine(QPointF(0, kopfmass.lineSpacing() * 1.4), QPointF(breite, kopfmass.lineSpacing() * 1.4));

        maler.save();
        maler.translate(0, kopfhoehe - s * koerperhoehe);
        const QRectF seite(0, s * koerperhoehe, breite, koerperhoehe);
        maler.setClipRect(seite);
        QAbstractTextDocumentLayout::PaintContext kontext;
        kontext.clip = seite;
        dokument.documentLayout()->draw(&maler, kontext);
        maler.restore();

        maler.setFont(kopfschrift);
        maler.drawText(QRectF(0, kopfhoehe + koerperhoehe, breite, kopfhoehe), Qt::AlignHCenter | Qt::AlignBottom,
                       u"Seite %1 von %2"_s.arg(s + 1).arg(seiten));
    }
    ergebnis.ok = maler.end();
    ergebnis.seiten = seiten;
    return ergebnis;
}

} // namespace Festliste
