// Must not build: the search library does not see the calendar above it.
#include "calendar/Ostern.h"
