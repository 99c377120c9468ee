// The face every window's text is drawn in. The layouts' widths were drawn for a face with
// Helvetica/Arial metrics at 12 pixels; the desktop's default sans face (DejaVu Sans on Debian)
// is about a tenth wider and would cut texts, so the face is chosen by family.
#pragma once

#include <QFont>

// The first installed of Liberation Sans, Arimo, Nimbus Sans, Helvetica and Arial, at `pixels`.
QFont systemFont(int pixels = 12);
