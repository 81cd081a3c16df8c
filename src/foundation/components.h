// Makes the foundation's components, and those of the floors below, known to templates.
#pragma once

void RegisterFoundationComponents();
