#pragma once

namespace field {

// The level differences the fights read, in the seven bands every such table uses: 8
// or more, 5 to 7, 2 to 4, -1 to 1, -4 to -2, -7 to -5, and -8 or less.

// The damage of a hit in percent, by the attacker's level minus the defender's: 110,
// 107, 105, 100, 95, 85, 75 (a normal monster's touch and every skill hit).
int HitLevelFactor(int attackerMinusDefender);
// The share of a monster's experience, by monster level minus character level: 1.6,
// 1.4, 1.2, 1, 0.4, 0.03, 0.
float ExpLevelFactor(int monsterMinusCharacter);
// The share of a coin drop in percent, by monster level minus character level: 50, 70,
// 85, 100, 85, 70, 50.
int CoinLevelFactor(int monsterMinusCharacter);
// The colour of a monster's label, by character level minus monster level: "#FF0452",
// "#D6655A", "#EF8A00", "#FFFFFF", "#0090EC", "#18B263", "#9C9A9C" from the monster
// far above the character to far below.
const char* LabelLevelColor(int characterMinusMonster);

}  // namespace field
