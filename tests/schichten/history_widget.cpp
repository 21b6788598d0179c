// Must not build: the history library links no widgets.
#include <QWidget>
