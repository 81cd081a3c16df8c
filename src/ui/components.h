// Lets templates name the components of the interface framework and of the floors below it.
#pragma once

void RegisterUiComponents();
