#pragma once

// Lexicon files for tests: the header line, and writing and reading whole files.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

// The first line of every lexicon file.
inline const QByteArray Kopf = "Stammgeflecht - Lexikondatei\n";

inline void schreibe(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(inhalt), inhalt.size());
}

// The bytes of a file; "<missing>" when it cannot be read.
inline QByteArray lies(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
