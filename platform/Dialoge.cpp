#include "platform/Dialoge.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace Meldungsfenster {

std::unique_ptr<QMessageBox> meldung(QWidget *parent, const QString &text, const QString &knopf)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setTextFormat(Qt::PlainText);
    box->setIcon(QMessageBox::Warning);
    box->setText(text);
    box->addButton(knopf, QMessageBox::AcceptRole);
    return box;
}

std::unique_ptr<QMessageBox> speicherfrage(QWidget *parent)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setTextFormat(Qt::PlainText);
    box->setIcon(QMessageBox::Question);
    box->setText(u"Das Lexikon wurde verändert. Wollen Sie es sichern?"_s);
    box->setInformativeText(u"Lexikon sichern"_s);
    QPushButton *sichern = box->addButton(u"Sichern"_s, QMessageBox::AcceptRole);
    QPushButton *abbrechen = box->addButton(u"Abbrechen"_s, QMessageBox::RejectRole);
    box->addButton(u"Nicht sichern"_s, QMessageBox::DestructiveRole);
    box->setDefaultButton(sichern);
    box->setEscapeButton(abbrechen);
    return box;
}

Dialoge::Antwort antwort(const QMessageBox &frage)
{
    switch (frage.buttonRole(frage.clickedButton())) {
    case QMessageBox::AcceptRole:
        return Dialoge::Antwort::Sichern;
    case QMessageBox::DestructiveRole:
        return Dialoge::Antwort::NichtSichern;
    default:
        return Dialoge::Antwort::Abbrechen;
    }
}

std::unique_ptr<QMessageBox> ueberschreibfrage(QWidget *parent, const QString &datei)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setTextFormat(Qt::PlainText);
    box->setIcon(QMessageBox::Warning);
    box->setText(u"Die Lexikondatei wurde von einem anderen Programm geändert, seit sie geladen oder gesichert "
                 u"wurde. Soll sie trotzdem überschrieben werden?"_s);
    box->setInformativeText(datei);
    box->addButton(u"Überschreiben"_s, QMessageBox::AcceptRole);
    QPushButton *abbrechen = box->addButton(u"Abbrechen"_s, QMessageBox::RejectRole);
    box->setDefaultButton(abbrechen);
    box->setEscapeButton(abbrechen);
    return box;
}

std::unique_ptr<QMessageBox> groessenfrage(QWidget *parent, qint64 groesse, qint64 bedarf, qint64 frei)
{
    auto mb = [](qint64 bytes) { return QString::number((bytes + (1 << 20) - 1) >> 20); };
    auto box = std::make_unique<QMessageBox>(parent);
    box->setTextFormat(Qt::PlainText);
    box->setIcon(QMessageBox::Warning);
    box->setText(u"Die Lexikondatei ist %1 MB groß und braucht zum Laden etwa %2 MB Speicher, frei sind nur %3 MB. "
                 u"Soll sie trotzdem geladen werden?"_s.arg(mb(groesse), mb(bedarf), mb(frei)));
    box->addButton(u"Laden"_s, QMessageBox::AcceptRole);
    QPushButton *abbrechen = box->addButton(u"Abbrechen"_s, QMessageBox::RejectRole);
    box->setDefaultButton(abbrechen);
    box->setEscapeButton(abbrechen);
    return box;
}

std::unique_ptr<QMessageBox> wiederherstellungsfrage(QWidget *parent, const QString &beschreibung)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setTextFormat(Qt::PlainText);
    box->setIcon(QMessageBox::Question);
    box->setText(u"Dorvak wurde beendet, ohne dass die letzten Änderungen am Lexikon gesichert waren. "
                 u"Sollen sie wiederhergestellt werden?"_s);
    box->setInformativeText(beschreibung);
    QPushButton *ja = box->addButton(u"Wiederherstellen"_s, QMessageBox::AcceptRole);
    box->addButton(u"Verwerfen"_s, QMessageBox::DestructiveRole);
    box->setDefaultButton(ja);
    return box;
}

std::unique_ptr<QMessageBox> neuladefrage(QWidget *parent, const QString &datei)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setTextFormat(Qt::PlainText);
    box->setIcon(QMessageBox::Warning);
    box->setText(u"Die Lexikondatei wurde von einem anderen Programm verändert, während sie gelesen wurde. "
                 u"Was die Liste zeigt, entspricht vielleicht nicht der Datei. Soll sie erneut geladen werden?"_s);
    box->setInformativeText(datei);
    QPushButton *ja = box->addButton(u"Erneut laden"_s, QMessageBox::AcceptRole);
    QPushButton *nein = box->addButton(u"Behalten"_s, QMessageBox::RejectRole);
    box->setDefaultButton(ja);
    box->setEscapeButton(nein);
    return box;
}

std::unique_ptr<QMessageBox> sperrfrage(QWidget *parent, const QString &datei, const QString &rechner, qint64 prozess)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setTextFormat(Qt::PlainText);
    box->setIcon(QMessageBox::Warning);
    const QString wer = prozess > 0 ? u"in einem anderen Fenster geöffnet (Rechner „%1“, Prozess %2)"_s.arg(
                            rechner.isEmpty() ? u"unbekannt"_s : rechner, QString::number(prozess))
                                    : u"von einem anderen Programm geöffnet"_s;
    box->setText(u"Die Lexikondatei ist bereits "_s + wer
                 + u". Wer sie trotzdem öffnet und sichert, kann dort gemachte Änderungen überschreiben."_s);
    box->setInformativeText(datei);
    QPushButton *nurLesen = box->addButton(u"Nur lesen"_s, QMessageBox::AcceptRole);
    box->addButton(u"Trotzdem öffnen"_s, QMessageBox::DestructiveRole);
    QPushButton *abbrechen = box->addButton(u"Abbrechen"_s, QMessageBox::RejectRole);
    box->setDefaultButton(nurLesen);
    box->setEscapeButton(abbrechen);
    return box;
}

Dialoge::Sperrantwort sperrantwort(const QMessageBox &frage)
{
    switch (frage.buttonRole(frage.clickedButton())) {
    case QMessageBox::AcceptRole:
        return Dialoge::Sperrantwort::NurLesen;
    case QMessageBox::DestructiveRole:
        return Dialoge::Sperrantwort::TrotzdemOeffnen;
    default:
        return Dialoge::Sperrantwort::Abbrechen;
    }
}

} // namespace Meldungsfenster

void QtDialoge::hinweis(QWidget *parent, const QString &text)
{
    Meldungsfenster::meldung(parent, text, u"OK"_s)->exec();
}

void QtDialoge::hinweisMitDetails(QWidget *parent, const QString &text, const QString &details)
{
    const auto box = Meldungsfenster::meldung(parent, text, u"OK"_s);
    box->setInformativeText(details);
    box->exec();
}

void QtDialoge::fehlerbericht(QWidget *parent, const QString &meldungText)
{
    Meldungsfenster::meldung(parent, meldungText, u"Weiter"_s)->exec();
}

Dialoge::Antwort QtDialoge::speicherfrage(QWidget *parent)
{
    const auto frage = Meldungsfenster::speicherfrage(parent);
    frage->exec();
    return Meldungsfenster::antwort(*frage);
}

bool QtDialoge::ueberschreiben(QWidget *parent, const QString &datei)
{
    const auto frage = Meldungsfenster::ueberschreibfrage(parent, datei);
    frage->exec();
    return frage->buttonRole(frage->clickedButton()) == QMessageBox::AcceptRole;
}

bool QtDialoge::trotzGroesseLaden(QWidget *parent, qint64 groesse, qint64 bedarf, qint64 frei)
{
    const auto frage = Meldungsfenster::groessenfrage(parent, groesse, bedarf, frei);
    frage->exec();
    return frage->buttonRole(frage->clickedButton()) == QMessageBox::AcceptRole;
}

bool QtDialoge::wiederherstellen(QWidget *parent, const QString &beschreibung)
{
    const auto frage = Meldungsfenster::wiederherstellungsfrage(parent, beschreibung);
    frage->exec();
    return frage->buttonRole(frage->clickedButton()) == QMessageBox::AcceptRole;
}

bool QtDialoge::erneutLaden(QWidget *parent, const QString &datei)
{
    const auto frage = Meldungsfenster::neuladefrage(parent, datei);
    frage->exec();
    return frage->buttonRole(frage->clickedButton()) == QMessageBox::AcceptRole;
}

Dialoge::Sperrantwort QtDialoge::gesperrt(QWidget *parent, const QString &datei, const QString &rechner, qint64 prozess)
{
    const auto frage = Meldungsfenster::sperrfrage(parent, datei, rechner, prozess);
    frage->exec();
    return Meldungsfenster::sperrantwort(*frage);
}

QString QtDialoge::dateiOeffnen(QWidget *parent, const QString &titel, const QString &ordner, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, titel, ordner, filter);
}

bool QtDialoge::zeigen(QDialog &dialog)
{
    return dialog.exec() == QDialog::Accepted;
}

QString QtDialoge::dateiSichern(QWidget *parent, const QString &vorschlag, const QString &filter, const QString &ordner)
{
    // A name without a folder starts in the given one, not wherever the platform's dialog was last.
    const QString start =
        ordner.isEmpty() || QFileInfo(vorschlag).isAbsolute() ? vorschlag : QDir(ordner).filePath(vorschlag);
    return QFileDialog::getSaveFileName(parent, QString(), start, filter);
}
