// Must not build: the lexicon library links no widgets.
#include <QWidget>
