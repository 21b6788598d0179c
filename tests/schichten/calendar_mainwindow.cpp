// Must not build: the calendar arithmetic does not see the windows.
#include "mainwindow/Lexikon.h"
