// Makes the game data's components, and those of the floors below, known to templates.
#pragma once

void RegisterGamedataComponents();
