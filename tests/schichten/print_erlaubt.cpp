// Must build: the print library sees the lexicon below it and paints on Qt GUI's devices.
#include "lexicon/Eintrag.h"

#include "print/Glossar.h"

#include <QPdfWriter>
