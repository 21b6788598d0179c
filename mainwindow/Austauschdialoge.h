#pragma once

#include "lexicon/Austauschformat.h"

#include <QByteArray>
#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QRadioButton;
class QTableWidget;

// The dialogs of the exchange with spreadsheet programs and of printing, shown through the
// Dialoge seam so that tests choose in them as the user does.

// Which rows an export or a print takes.
enum class Umfang { Alle, Auswahl, Treffer };

// Which rows, and for an export in which form: CSV with ";" or "," or tab-separated text.
class Umfangdialog final : public QDialog
{
    Q_OBJECT

public:
    struct Angebot
    {
        qint64 alle = 0;
        qint64 auswahl = 0;     // selected rows
        qint64 treffer = -1;    // hits of the search window; -1: not offered
        bool mitFormat = false; // an export: the form of the file
    };

    Umfangdialog(const QString &titel, const Angebot &angebot, QWidget *parent = nullptr);

    [[nodiscard]] Umfang umfang() const;
    [[nodiscard]] Austauschformat::Schreibweise schreibweise() const;

private:
    QRadioButton *m_alle;
    QRadioButton *m_auswahl;
    QRadioButton *m_treffer = nullptr;
    QRadioButton *m_semikolon = nullptr;
    QRadioButton *m_komma = nullptr;
    QRadioButton *m_tab = nullptr;
};

// The choices of an import: the separator (detected, and shown), whether the first row holds
// headings, which source column goes to each of the four columns, and whether the rows replace
// the lexicon or are added to it. A preview shows the first rows as they are read.
class Einfuhrdialog final : public QDialog
{
    Q_OBJECT

public:
    // Rows shown in the preview.
    static constexpr int Vorschauzeilen = 10;

    Einfuhrdialog(QByteArray bytes, const QString &dateiname, QWidget *parent = nullptr);

    [[nodiscard]] const Austauschformat::Gelesen &gelesen() const { return m_gelesen; }
    // The file as it was read, and the separator it is read with.
    [[nodiscard]] const QByteArray &bytes() const { return m_bytes; }
    [[nodiscard]] QChar trenner() const { return m_gelesen.trenner; }
    [[nodiscard]] Austauschformat::Zuordnung zuordnung() const;
    [[nodiscard]] bool mitKopfzeile() const;
    [[nodiscard]] bool ersetzen() const;

private:
    // Reads the file with the separator chosen, and shows what it gave.
    void lesen();
    void vorschauZeigen();
    // The source columns offered, named by the first row when it holds headings.
    void quellenAnbieten();

    QByteArray m_bytes;
    Austauschformat::Gelesen m_gelesen;
    QComboBox *m_trenner;
    QLabel *m_erkannt;
    QCheckBox *m_kopfzeile;
    std::array<QComboBox *, Eintrag::Spalten> m_quellen{};
    QTableWidget *m_vorschau;
    QLabel *m_meldung;
    QRadioButton *m_ersetzen;
    QRadioButton *m_hinzufuegen;
    QDialogButtonBox *m_knoepfe;
};
