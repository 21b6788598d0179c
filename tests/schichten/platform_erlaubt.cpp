// Must build: what a library links, it sees.
#include "calendar/Sonntage.h"
#include "lexicon/LexikonTabelle.h"
#include "platform/Melder.h"
