#pragma once

#include "print/Festliste.h"

#include <QDialog>

#include <memory>
#include <optional>

class Dialoge;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QTreeWidget;

// The calendar calculator: the feasts of a year as a territory kept them, with each day in
// both calendars; what a written date was; and on which day a dating formula ("feria tertia
// post Oculi", "Montag nach Jacobi 1650") fell. A page of its own works out the birth from an
// age at death and the age between two days, another converts dates of the French Republican
// calendar.
class Kalenderrechner final : public QDialog
{
    Q_OBJECT

public:
    // dialoge: the seam of the file dialogs, the notices and the print preview; without one
    // the calculator shows the real dialogs.
    explicit Kalenderrechner(QWidget *parent = nullptr, Dialoge *dialoge = nullptr);
    ~Kalenderrechner() override;

    // The three answers, recomputed whenever an input changes.
    void festeZeigen();
    void datumBeantworten();
    void namenBeantworten();
    // The answers of the age page and of the Republican page.
    void geburtBeantworten();
    void alterBeantworten();
    void republikanischBeantworten();
    void gregorianischBeantworten();

    // The feast list of the year and territory chosen, on paper through the print preview or
    // as a PDF file, on A4 with page numbers (KalenderrechnerDruck.cpp).
    void festlisteDrucken();
    void festlisteAlsPdf();

private:
    // The year typed, when it is one of 1 to 9999.
    [[nodiscard]] std::optional<int> jahr() const;
    // The feast list as the window shows it, for printing; none while no year is typed.
    [[nodiscard]] std::optional<Festliste::Inhalt> festlisteInhalt() const;

    std::unique_ptr<Dialoge> m_eigeneDialoge;
    Dialoge *m_dialoge;

    QSpinBox *m_jahr;
    QComboBox *m_gebiet;
    QTreeWidget *m_feste;
    QLabel *m_hinweise;
    QLineEdit *m_datum;
    QComboBox *m_datumKalender;
    QLabel *m_datumAntwort;
    QLineEdit *m_name;
    QLabel *m_nameAntwort;

    QTabWidget *m_seiten;
    QLineEdit *m_todestag;
    QLineEdit *m_altersangabe;
    QComboBox *m_alterGebiet;
    QLabel *m_geburtAntwort;
    QLineEdit *m_geburtstag;
    QLabel *m_alterAntwort;
    QLineEdit *m_republikanisch;
    QLabel *m_republikanischAntwort;
    QLineEdit *m_gregorianisch;
    QLabel *m_gregorianischAntwort;
};
