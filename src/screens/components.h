// Makes the components of this floor, and of those below it, known to templates.
#pragma once

void RegisterScreensComponents();
