#pragma once

/// Reads and checks the career's tables and sprites, and registers the discount prices. Throws `ContentError`.
void LoadCareerContent();
