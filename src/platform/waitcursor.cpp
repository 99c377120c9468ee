#include "platform/waitcursor.h"

#include <QApplication>
#include <QCursor>

// Override cursors stack, so nested objects restore the previous cursor in turn.
WaitCursor::WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }
