#include "circuits/small/TeeAttenuatorWindow.h"

#include "circuits/small/schematics.h"

TeeAttenuatorWindow::TeeAttenuatorWindow()
    : AttenuatorPadWindow("TeeAttenuatorWindow", "Tee Attenuation Calculator", &teePad)
{
    onPaint("Canvas1", [this](FigureSink& g) { Canvas1_Paint(g); });
}

void TeeAttenuatorWindow::Canvas1_Paint(FigureSink& g)
{
    DrawHorzResistor(g, 60, 20, 3);   // input-side series arm, Ra
    DrawHorzResistor(g, 170, 20, 3);  // output-side series arm, Rb
    DrawVertResistor(g, 150, 50, 3);  // shunt leg, Rc
    g.line({130, 20}, {170, 20});     // link through the junction at x = 150
    g.line({150, 20}, {150, 50});     // junction to the shunt
    g.line({150, 120}, {150, 150});   // shunt to ground
    DrawGnd(g, 150, 150);
    g.line({40, 20}, {60, 20});       // input lead
    g.line({240, 20}, {260, 20});     // output lead
    g.text({10, 25}, QStringLiteral("Zin"));
    g.text({270, 25}, QStringLiteral("Zout"));
    g.text({85, 10}, QStringLiteral("Ra"));
    g.text({200, 10}, QStringLiteral("Rb"));
    g.text({165, 95}, QStringLiteral("Rc"));
}
