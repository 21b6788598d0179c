#pragma once

#include "lexicon/LexikonDatei.h"

#include <QAction>
#include <QList>
#include <QPointer>
#include <QString>

#include <atomic>
#include <exception>
#include <thread>

// A lexicon file being read on a thread of its own while the window stays responsive:
// how far it has come, the request to stop, and in the end what was read.
struct Hintergrundladen
{
    std::thread faden;
    std::atomic<qint64> gelesen{0};
    std::atomic<qint64> gesamt{0};
    std::atomic<bool> abbrechen{false};
    // Written by the thread before it reports back; read after it has ended.
    LexikonDatei::Gelesen ergebnis;
    std::exception_ptr fehler;

    bool hinzu = false;
    QString zurueck;                   // the file to go back to when this one is refused
    QString datei;                     // the file being read
    QList<QPointer<QAction>> gesperrt; // the commands held back until the table is complete

    ~Hintergrundladen()
    {
        abbrechen = true;
        if (faden.joinable())
            faden.join();
    }
};
