// Makes the components of the combat framework, and of the floors below it, known to templates.
#pragma once

void RegisterCombatComponents();
