#include "mainwindow/Zwischenablage.h"

#include "platform/Melder.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QValidator>

namespace {

// Gives the field a new text as one edit of its own, so that its undo takes it back. Like
// setting the text, it does not ask the field's validator.
void ersetze(QLineEdit *feld, const QString &neu)
{
    const QValidator *pruefer = feld->validator();
    feld->setValidator(nullptr);
    feld->selectAll();
    feld->insert(neu);
    feld->setValidator(pruefer);
}

} // namespace

bool zeilenBefehl(QLineEdit *feld, QChar taste, Melder &melder, const QString &leerHinweis,
                  const std::function<QString(QString &)> &pruefe)
{
    QClipboard *ablage = QGuiApplication::clipboard();
    const QString text = feld->text();
    const int p = feld->hasSelectedText() ? feld->selectionStart() : feld->cursorPosition();
    const QString auswahl = feld->selectedText();
    switch (taste.unicode()) {
    case u'a':
        feld->selectAll();
        return true;
    case u'x':
        ablage->setText(auswahl);
        if (!auswahl.isEmpty())
            ersetze(feld, text.left(p) + text.mid(p + auswahl.size()));
        feld->setCursorPosition(p);
        return true;
    case u'c':
        ablage->setText(auswahl);
        return true;
    case u'v': {
        if (!ablage->mimeData() || !ablage->mimeData()->hasText()) {
            melder.hinweis(leerHinweis);
            return true;
        }
        QString neu = ablage->text();
        if (pruefe) {
            if (const QString problem = pruefe(neu); !problem.isEmpty()) {
                melder.hinweis(problem);
                return true;
            }
        }
        ersetze(feld, text.left(p) + neu + text.mid(p + auswahl.size()));
        feld->setSelection(p, int(neu.size()));
        return true;
    }
    default:
        return false;
    }
}
