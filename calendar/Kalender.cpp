#include "calendar/Kalender.h"

#include "calendar/LangesDatum.h"
#include "calendar/Sonntage.h"
#include "platform/Melder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace {
constexpr int Jahresstellen = 4;
}

Kalender::Kalender(QLineEdit *TextField1, QComboBox *PopupMenu1, QLabel *StaticText4, Melder &melder, QObject *parent)
    : QObject(parent), m_TextField1(TextField1), m_PopupMenu1(PopupMenu1), m_StaticText4(StaticText4), m_melder(melder)
{
    Q_ASSERT(m_TextField1 && m_PopupMenu1 && m_StaticText4);

    // The starting state is set before the handlers are connected: opening the window builds
    // no list.
    m_TextField1->clear();
    m_TextField1->setMaxLength(Jahresstellen);
    // Typing admits digits only. Text set by program bypasses the validator; the build's own
    // digit filter deals with that.
    m_TextField1->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,4}"_s), m_TextField1));

    m_PopupMenu1->clear();
    m_PopupMenu1->addItem(u"Pfingstsonntag (Pentecoste)"_s);
    m_PopupMenu1->setCurrentIndex(0);
    m_PopupMenu1->setEnabled(false);

    m_StaticText4->setText(u"="_s);

    connect(m_TextField1, &QLineEdit::textChanged, this, &Kalender::TextField1_TextChange);
    connect(m_PopupMenu1, &QComboBox::currentIndexChanged, this, &Kalender::PopupMenu1_Change);
}

void Kalender::TextField1_TextChange()
{
    m_StaticText4->setText(u"="_s);
    if (m_TextField1->text().size() == Jahresstellen)
        Popuperzeugenneu();
}

void Kalender::PopupMenu1_Change()
{
    // Emptying the popup during a build leaves no selected row.
    const int zeile = m_PopupMenu1->currentIndex();
    if (zeile < 0)
        return;
    // The date follows the field's current text, which may no longer be the year of the list.
    const auto datum = SonntagDatum(m_TextField1->text(), zeile);
    if (!datum)
        return;
    // The program is German, whatever the user's locale.
    m_StaticText4->setText(u"= "_s + LangesDatum(*datum, QLocale(QLocale::German, QLocale::Germany)));
}

void Kalender::Popuperzeugenneu()
{
    try {
        const QString jahrestext = Jahrestext(m_TextField1->text());
        if (jahrestext.size() != Jahresstellen) {
            // Only non-digits are dropped here; the text change this causes builds nothing.
            m_TextField1->setText(jahrestext);
            return;
        }

        m_PopupMenu1->clear();

        const std::optional<Sonntagsliste> liste = Sonntagslisteerzeugen(Jahreszahl(jahrestext));
        if (!liste) {
            m_melder.Fehlerbehandlung(u"Kalenderfenster/OsternBerechnen"_s);
            return;
        }

        {
            // Filling an empty popup would select row 0 by itself; the selection comes at the
            // end, once the list is complete and its notices have been shown.
            const QSignalBlocker stumm(m_PopupMenu1);
            m_PopupMenu1->addItems(liste->namen);
            m_PopupMenu1->setCurrentIndex(-1);
        }
        for (const QString &hinweis : liste->hinweise)
            m_melder.hinweis(hinweis);

        m_PopupMenu1->setCurrentIndex(0);
        m_PopupMenu1->setEnabled(true);
    } catch (...) {
        m_melder.Fehlerbehandlung(u"Kalenderfenster/Popuperzeugenneu"_s);
    }
}
