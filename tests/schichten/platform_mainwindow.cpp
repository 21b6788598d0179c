// Must not build: the platform seams do not see the windows above them.
#include "mainwindow/Lexikon.h"
