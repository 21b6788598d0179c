#include "mainwindow/EintragEditor.h"

#include "mainwindow/Zellentext.h"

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
