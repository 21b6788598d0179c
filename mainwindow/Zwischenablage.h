#pragma once

#include <QString>

#include <functional>

class Melder;
class QLineEdit;

// Select all, cut, copy and paste in a single-line control through the system clipboard,
// for the key letters a, x, c and v (lower case). A cut leaves the caret where the text
// was; a paste replaces the selection and leaves the pasted text selected.
//
// leerHinweis is the notice when the clipboard holds no text. pruefe may adjust the text
// to be pasted, or refuse it by returning a notice. Returns whether the key was one of the
// four.
bool zeilenBefehl(QLineEdit *feld, QChar taste, Melder &melder, const QString &leerHinweis,
                  const std::function<QString(QString &)> &pruefe = {});
