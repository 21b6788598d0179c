// The text of a PDF file, read back by poppler's pdftotext (poppler-utils), for the tests of
// everything the program prints.
#pragma once

#include <QProcess>
#include <QString>

namespace pdftest {

// The whole text, the pages separated by form feeds; empty when the file cannot be read.
inline QString text(const QString &pdf)
{
    using namespace Qt::StringLiterals;
    QProcess p;
    p.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace pdftest
