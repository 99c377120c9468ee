// Hands a local document to the desktop's opener, xdg-open, which finds the viewer for its
// type. The opener runs as a separate process watched from the event loop, so its failure is
// seen without waiting for it.
#pragma once

#include <QString>

#include <functional>

// Starts `xdg-open <path>` and returns at once. `failed` is called once, later or before this
// returns, when the opener cannot be started or ends with a crash or a non-zero exit status.
// The process object belongs to the application and deletes itself when the opener has ended.
void startDocumentOpener(const QString& path, std::function<void()> failed);
