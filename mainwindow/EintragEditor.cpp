#include "mainwindow/EintragEditor.h"

#include "lexicon/Zellentext.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>

using namespace Qt::StringLiterals;

EintragEditor::EintragEditor(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(WidgetWidth);
    // Typing here is a step of the lexicon's history: one sequence of undo and redo for
    // the editor and the list. A history of the editor's own would disagree with it.
    document()->setUndoRedoEnabled(false);
    auswahlNurMitFokus();
}

// Without the focus the editor draws its selection in the inactive colours: they are made
// those of unselected text, so the selection is kept but not shown.
void EintragEditor::auswahlNurMitFokus()
{
    QPalette p = palette();
    p.setBrush(QPalette::Inactive, QPalette::Highlight, Qt::transparent);
    p.setBrush(QPalette::Inactive, QPalette::HighlightedText, p.brush(QPalette::Inactive, QPalette::Text));
    setPalette(p);
}

void EintragEditor::changeEvent(QEvent *event)
{
    QTextEdit::changeEvent(event);
    // A new palette from the application or the style gets the same treatment.
    if (event->type() == QEvent::PaletteChange
        && palette().brush(QPalette::Inactive, QPalette::Highlight) != QBrush(Qt::transparent))
        auswahlNurMitFokus();
}

QString EintragEditor::mitLF(QString text)
{
    text.replace(u"\r\n"_s, u"\n"_s);
    for (QChar &c : text) {
        if (c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u'\n';
    }
    return text;
}

QString EintragEditor::text() const
{
    // Between blocks the raw text holds U+2029; a line separator may come from outside.
    return mitLF(document()->toRawText());
}

void EintragEditor::keyPressEvent(QKeyEvent *event)
{
    const QString problem = Zellentext::problem(event->text(), 1);
    if (!problem.isEmpty()) {
        event->accept();
        if (m_ablehnung)
            m_ablehnung(problem);
        return;
    }
    // Shift+Return would insert a line separator; a meaning knows one line break only.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && event->modifiers().testFlag(Qt::ShiftModifier)) {
        QKeyEvent ohneUmschalt(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, event->text(),
                               event->isAutoRepeat(), ushort(event->count()));
        QTextEdit::keyPressEvent(&ohneUmschalt);
        event->setAccepted(ohneUmschalt.isAccepted());
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void EintragEditor::focusOutEvent(QFocusEvent *event)
{
    QTextEdit::focusOutEvent(event);
    // Only a focus that moves on within the window counts. When the window itself loses
    // the activation (another window, a popup, the window closing or being destroyed)
    // the editor keeps its place in the window, and while the window is destroyed the
    // handlers must not run any more.
    const Qt::FocusReason grund = event->reason();
    if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason)
        emit fokusVerloren();
}

bool EintragEditor::canInsertFromMimeData(const QMimeData *source) const
{
    return !isReadOnly() && source->hasText();
}

void EintragEditor::insertFromMimeData(const QMimeData *source)
{
    // Pasting reaches here also while the editor is read-only; it then takes nothing.
    if (isReadOnly() || !source->hasText())
        return;
    const QString text = mitLF(source->text());
    const QString problem = Zellentext::problem(text, 1);
    if (!problem.isEmpty()) {
        if (m_ablehnung)
            m_ablehnung(problem);
        return;
    }
    textCursor().insertText(text);
}

QMimeData *EintragEditor::createMimeDataFromSelection() const
{
    const QTextCursor c = textCursor();
    if (m_ganz && c.selectionStart() == 0 && c.selectionEnd() >= document()->characterCount() - 1) {
        auto *mime = new QMimeData;
        mime->setText(m_ganz());
        return mime;
    }
    return QTextEdit::createMimeDataFromSelection();
}
