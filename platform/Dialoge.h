#pragma once

#include <QString>

#include <memory>

class QDialog;
class QMessageBox;
class QWidget;

// Every modal dialog of the lexicon window goes through this interface: the notices,
// the error reports, the save question and the file dialogs. The program installs
// QtDialoge; tests install a scripted one.
class Dialoge
{
public:
    enum class Antwort { Sichern, Abbrechen, NichtSichern };
    enum class Sperrantwort { NurLesen, TrotzdemOeffnen, Abbrechen };

    virtual ~Dialoge() = default;

    virtual void hinweis(QWidget *parent, const QString &text) = 0;
    // A notice with what it concerns (a file, what was wrong with it) below its text.
    virtual void hinweisMitDetails(QWidget *parent, const QString &text, const QString &details) = 0;
    // The whole message of an error report, acknowledged with "Weiter".
    virtual void fehlerbericht(QWidget *parent, const QString &meldung) = 0;
    // "Das Lexikon wurde verändert. Wollen Sie es sichern?"
    virtual Antwort speicherfrage(QWidget *parent) = 0;
    // The chosen file's path, or an empty text when the user cancelled.
    virtual QString dateiOeffnen(QWidget *parent, const QString &titel, const QString &ordner,
                                 const QString &filter) = 0;
    // vorschlag: the suggested file name; ordner: the folder the dialog starts in.
    virtual QString dateiSichern(QWidget *parent, const QString &vorschlag, const QString &filter,
                                 const QString &ordner) = 0;
    // Another program changed the file since it was read: true when it may be overwritten.
    virtual bool ueberschreiben(QWidget *parent, const QString &datei) = 0;
    // A lexicon file needs more memory than is free (sizes in bytes): true to load it anyway.
    virtual bool trotzGroesseLaden(QWidget *parent, qint64 groesse, qint64 bedarf, qint64 frei) = 0;
    // Changes left unsaved by a program that ended without the close path, described:
    // true for "Wiederherstellen", false for "Verwerfen".
    virtual bool wiederherstellen(QWidget *parent, const QString &beschreibung) = 0;
    // The file changed on the disk while it was read: true to read it again.
    virtual bool erneutLaden(QWidget *parent, const QString &datei) = 0;
    // Another window, or another instance of the program, has the lexicon file open: open it
    // only to read, open it anyway, or not at all. rechner and prozess name the holder; they
    // are empty and 0 when its lock names none.
    virtual Sperrantwort gesperrt(QWidget *parent, const QString &datei, const QString &rechner, qint64 prozess) = 0;
    // A dialog of the program's own (the choices of an export, an import or a print, a print
    // preview), shown modally: true when the user accepted it.
    virtual bool zeigen(QDialog &dialog) = 0;
};

// The real dialogs: QMessageBox and QFileDialog.
class QtDialoge final : public Dialoge
{
public:
    void hinweis(QWidget *parent, const QString &text) override;
    void hinweisMitDetails(QWidget *parent, const QString &text, const QString &details) override;
    void fehlerbericht(QWidget *parent, const QString &meldung) override;
    Antwort speicherfrage(QWidget *parent) override;
    QString dateiOeffnen(QWidget *parent, const QString &titel, const QString &ordner, const QString &filter) override;
    QString dateiSichern(QWidget *parent, const QString &vorschlag, const QString &filter,
                         const QString &ordner) override;
    bool ueberschreiben(QWidget *parent, const QString &datei) override;
    bool trotzGroesseLaden(QWidget *parent, qint64 groesse, qint64 bedarf, qint64 frei) override;
    bool wiederherstellen(QWidget *parent, const QString &beschreibung) override;
    bool erneutLaden(QWidget *parent, const QString &datei) override;
    Sperrantwort gesperrt(QWidget *parent, const QString &datei, const QString &rechner, qint64 prozess) override;
    bool zeigen(QDialog &dialog) override;
};

// The message boxes that QtDialoge shows, built but not yet shown. Every text in them is
// plain text: a term or a file name that holds "<b>" or "&amp;" is shown as it stands.
namespace Meldungsfenster {

// A notice or an error report: the warning icon, the text and one button.
[[nodiscard]] std::unique_ptr<QMessageBox> meldung(QWidget *parent, const QString &text, const QString &knopf);

// The save question with its three buttons; Antwort of a pressed button by its role.
[[nodiscard]] std::unique_ptr<QMessageBox> speicherfrage(QWidget *parent);
[[nodiscard]] Dialoge::Antwort antwort(const QMessageBox &frage);

// Whether a file that another program changed may be overwritten: "Überschreiben", or the
// default "Abbrechen".
[[nodiscard]] std::unique_ptr<QMessageBox> ueberschreibfrage(QWidget *parent, const QString &datei);

// Whether a file larger than the free memory allows is loaded: "Laden", or the default
// "Abbrechen". Sizes in bytes, shown in MB.
[[nodiscard]] std::unique_ptr<QMessageBox> groessenfrage(QWidget *parent, qint64 groesse, qint64 bedarf, qint64 frei);

// Whether unsaved changes found after a crash come back: "Wiederherstellen" (the default)
// or "Verwerfen", with what would come back.
[[nodiscard]] std::unique_ptr<QMessageBox> wiederherstellungsfrage(QWidget *parent, const QString &beschreibung);

// Whether a file that changed while it was read is read again: "Erneut laden" (the
// default) or "Behalten".
[[nodiscard]] std::unique_ptr<QMessageBox> neuladefrage(QWidget *parent, const QString &datei);

// Whether a lexicon file that another window has open is opened: the default "Nur lesen",
// "Trotzdem öffnen", or "Abbrechen" (also Escape); the holder as in Dialoge::gesperrt.
[[nodiscard]] std::unique_ptr<QMessageBox> sperrfrage(QWidget *parent, const QString &datei, const QString &rechner,
                                                      qint64 prozess);
[[nodiscard]] Dialoge::Sperrantwort sperrantwort(const QMessageBox &frage);

} // namespace Meldungsfenster
