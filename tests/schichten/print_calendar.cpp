// Must not build: the print library takes the feast list as text and does not see the calendar.
#include "calendar/Festkalender.h"
