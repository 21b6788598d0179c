#include "platform/Dialoge.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

void meldung(QWidget *parent, const QString &text, const QString &knopf)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Warning);
    box.setText(text);
    box.addButton(knopf, QMessageBox::AcceptRole);
    box.exec();
}

} // namespace

void QtDialoge::hinweis(QWidget *parent, const QString &text)
{
    meldung(parent, text, u"OK"_s);
}

void QtDialoge::fehlerbericht(QWidget *parent, const QString &meldungText)
{
    meldung(parent, meldungText, u"Weiter"_s);
}

Dialoge::Antwort QtDialoge::speicherfrage(QWidget *parent)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Question);
    box.setText(u"Das Lexikon wurde verändert. Wollen Sie es sichern?"_s);
    box.setInformativeText(u"Lexikon sichern"_s);
    QPushButton *sichern = box.addButton(u"Sichern"_s, QMessageBox::AcceptRole);
    QPushButton *abbrechen = box.addButton(u"Abbrechen"_s, QMessageBox::RejectRole);
    QPushButton *nicht = box.addButton(u"Nicht sichern"_s, QMessageBox::DestructiveRole);
    box.setDefaultButton(sichern);
    box.setEscapeButton(abbrechen);
    box.exec();
    if (box.clickedButton() == sichern)
        return Antwort::Sichern;
    if (box.clickedButton() == nicht)
        return Antwort::NichtSichern;
    return Antwort::Abbrechen;
}

QString QtDialoge::dateiOeffnen(QWidget *parent, const QString &titel, const QString &ordner, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, titel, ordner, filter);
}

QString QtDialoge::dateiSichern(QWidget *parent, const QString &vorschlag, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, QString(), vorschlag, filter);
}
