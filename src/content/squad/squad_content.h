#pragma once

/// Reads and checks the squad's tables, and says which layers thrown balls pass through. Throws `ContentError`.
void LoadSquadContent();
