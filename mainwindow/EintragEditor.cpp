#include "mainwindow/EintragEditor.h"

#include "lexicon/Zellentext.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>

EintragEditor::EintragEditor(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(WidgetWidth);
}

QString EintragEditor::text() const
{
    QString t = document()->toRawText();
    t.replace(QChar::ParagraphSeparator, u'\n');
    return t;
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
    return source->hasText();
}

void EintragEditor::insertFromMimeData(const QMimeData *source)
{
    if (!source->hasText())
        return;
    const QString problem = Zellentext::problem(source->text(), 1);
    if (!problem.isEmpty()) {
        if (m_ablehnung)
            m_ablehnung(problem);
        return;
    }
    textCursor().insertText(source->text());
}
