#pragma once

// The character in every costume, its portraits and icons, the town NPCs and the
// main story's speakers.
#include <vector>

#include "tables/ArtPaths.h"
#include "tools/art_synth/Content.h"
#include "tools/art_synth/Figure.h"
#include "tools/art_synth/Sheet.h"

namespace art_synth {

// The look of a costume row: the first five are designed, later rows vary them.
FigureLook CostumeLook(int costume);
// The figure's pose in frame `frame` of a pose's run.
FigurePose CharacterPose(tables::art::Pose pose, int frame);

// One sheet per costume row: every pose, both facings.
std::vector<SheetJob> CharacterSheets(const Content& content);
// The costumes' standing figures and icons, for panels and cells.
SheetJob CostumeSheet(const Content& content);
SheetJob NpcSheet();
// The main story's portraits, for its dialog.
SheetJob PortraitSheet();

}  // namespace art_synth
