#pragma once

#include <QTextEdit>

#include <functional>

// EditField2, the entry editor: the German meaning of the selected entry, first line bold.
// A "#" cannot be stored in a lexicon file, so the editor refuses it when it is typed,
// pasted or dropped, and says so through the refusal callback.
class EintragEditor final : public QTextEdit
{
    Q_OBJECT

public:
    explicit EintragEditor(QWidget *parent = nullptr);

    // The text as the user sees it, with LF between lines; unlike toPlainText() it keeps
    // non-breaking spaces, so showing a meaning never changes it.
    [[nodiscard]] QString text() const;

    // The text with every line or paragraph separator (CR LF, CR, U+2028, U+2029) as LF,
    // the one line break a meaning holds.
    [[nodiscard]] static QString mitLF(QString text);

    void setzeAblehnung(std::function<void(const QString &)> f) { m_ablehnung = std::move(f); }
    // While set, the editor shows only the beginning of a text too long for it: copying all
    // it shows copies the whole text, which ganz gives.
    void setzeGanzenText(std::function<QString()> ganz) { m_ganz = std::move(ganz); }

signals:
    // The focus went to another control of the window.
    void fokusVerloren();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;

private:
    void auswahlNurMitFokus();

    std::function<void(const QString &)> m_ablehnung;
    std::function<QString()> m_ganz;
};
