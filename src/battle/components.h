// Makes the battle's components, and those of the floors below, known to templates.
#pragma once

void RegisterBattleComponents();
