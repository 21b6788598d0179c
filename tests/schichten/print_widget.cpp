// Must not build: the print library lays pages out with Qt GUI alone and links no widgets.
#include <QWidget>
