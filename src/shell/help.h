// Help display: the help document copied to docs.pdf in a private temporary folder and
// handed to the desktop's viewer.
#pragma once

#include <QByteArray>
#include <QString>

// Shows the shipped help document, or the message "Could not display help": at once when no
// copy can be written, later when the desktop's viewer cannot open it. Returns without waiting
// for the viewer.
void DisplayTheHelp();

// The same with the temporary folder and the document's bytes given. The copy goes to
// <tempFolder>/ostrel-<uid>/docs.pdf.
void DisplayTheHelp(const QString& tempFolder, const QByteArray& document);
