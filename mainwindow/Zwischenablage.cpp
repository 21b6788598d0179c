#include "mainwindow/Zwischenablage.h"

#include "platform/Melder.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>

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
        feld->setText(text.left(p) + text.mid(p + auswahl.size()));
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
        feld->setText(text.left(p) + neu + text.mid(p + auswahl.size()));
        feld->setSelection(p, int(neu.size()));
        return true;
    }
    default:
        return false;
    }
}
