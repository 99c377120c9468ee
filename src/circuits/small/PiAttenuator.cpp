#include "circuits/small/PiAttenuator.h"

#include "circuits/small/schematics.h"

PiAttenuator::PiAttenuator() : AttenuatorPadWindow("PiAttenuator", "PI Attenuation Calculator", &piPad)
{
    onPaint("Canvas1", [this](FigureSink& g) { Canvas1_Paint(g); });
}

void PiAttenuator::Canvas1_Paint(FigureSink& g)
{
    DrawHorzResistor(g, 100, 20, 3);  // series arm, Rb
    DrawVertResistor(g, 80, 50, 3);   // input-side shunt, Ra
    DrawVertResistor(g, 190, 50, 3);  // output-side shunt, Rc
    g.line({50, 20}, {100, 20});      // input lead
    g.line({170, 20}, {220, 20});     // output lead
    g.line({80, 20}, {80, 50});       // leads down to the shunts
    g.line({190, 20}, {190, 50});
    g.line({80, 120}, {80, 140});     // shunts down to ground
    g.line({190, 120}, {190, 140});
    DrawGnd(g, 80, 140);
    DrawGnd(g, 190, 140);
    g.text({20, 25}, QStringLiteral("Zin"));
    g.text({230, 25}, QStringLiteral("Zout"));
    g.text({50, 95}, QStringLiteral("Ra"));
    g.text({125, 10}, QStringLiteral("Rb"));
    g.text({205, 95}, QStringLiteral("Rc"));
}
