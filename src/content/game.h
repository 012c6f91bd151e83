#pragma once

class Application;

/// Reads and checks all content, installs the services and loads the intro scene. Throws `ContentError`.
void StartGame(Application& application);
