// Must not build: the church-year arithmetic does not see the printing above it.
#include "print/Festliste.h"
