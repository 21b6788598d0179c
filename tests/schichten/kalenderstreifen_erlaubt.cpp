// Must build: the calendar strip sees the church year, the lexicon below it, the platform seams
// and the printing of its feast list.
#include "calendar/Sonntage.h"
#include "lexicon/LexikonTabelle.h"
#include "platform/Melder.h"

#include "print/Festliste.h"

#include <QPrintPreviewDialog>
